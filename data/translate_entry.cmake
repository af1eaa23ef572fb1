# The desktop entry or the AppStream metainfo with the translations of the
# sentences/translations/LANG.po files (name, generic name, comment, summary,
# keywords), through gettext's msgfmt in bulk mode:
#   cmake -DMSGFMT=msgfmt -DKIND=desktop|xml -DTEMPLATE=in -DOUTPUT=out
#         -DWORK=folder "-DPO=de.po;fr.po" -P translate_entry.cmake
# WORK gets a copy of the .po files and their LINGUAS list; without any .po
# the output is the template. msgfmt --xml finds the metainfo's ITS rules
# where appstream installs them (/usr/share/gettext/its).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(NOT PO)
    configure_file(${TEMPLATE} ${OUTPUT} COPYONLY)
    return()
endif()
set(languages)
foreach(po ${PO})
    get_filename_component(language ${po} NAME_WE)
    list(APPEND languages ${language})
    configure_file(${po} ${WORK}/${language}.po COPYONLY)
endforeach()
list(SORT languages)
list(JOIN languages "\n" linguas)
file(WRITE ${WORK}/LINGUAS "${linguas}\n")
execute_process(COMMAND ${MSGFMT} --${KIND} --template=${TEMPLATE} -d ${WORK} -o ${OUTPUT}
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "msgfmt --${KIND} could not translate ${TEMPLATE}")
endif()
