# The desktop entry and the metainfo translated from one .po, checked as the
# untranslated ones are: desktop-file-validate and appstreamcli validate
# --pedantic report nothing, and the translations are in.
#   cmake -DMSGFMT= -DDESKTOP_FILE_VALIDATE= -DAPPSTREAMCLI= -DDESKTOP= -DMETAINFO=
#         -DPO=de.po -DWORK=folder -P translated_entries_test.cmake
set(here ${CMAKE_CURRENT_LIST_DIR})
foreach(kind desktop xml)
    set(template ${DESKTOP})
    set(out ${WORK}/sunrise-sunset.desktop)
    if(kind STREQUAL "xml")
        set(template ${METAINFO})
        get_filename_component(name ${METAINFO} NAME)
        set(out ${WORK}/${name})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -DMSGFMT=${MSGFMT} -DKIND=${kind}
                            -DTEMPLATE=${template} -DOUTPUT=${out} -DWORK=${WORK}/po-${kind}
                            -DPO=${PO} -P ${here}/translate_entry.cmake
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "translating ${template} failed")
    endif()
    set(${kind}_out ${out})
endforeach()

execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_out} OUTPUT_VARIABLE said
                ERROR_VARIABLE said RESULT_VARIABLE failed)
if(failed OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${desktop_out}: ${said}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C
                        ${APPSTREAMCLI} validate --pedantic --strict --no-net --explain ${xml_out}
                OUTPUT_VARIABLE said ERROR_VARIABLE said RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "appstreamcli validate ${xml_out}: ${said}")
endif()

file(READ ${desktop_out} desktop)
file(READ ${xml_out} metainfo)
foreach(expected "Name[de]=Sonnenaufgang/-untergang\n"
                 "GenericName[de]=Rechner für Sonnenauf- und -untergang\n"
                 "Comment[de]=Ungefähre Zeiten von Sonnenauf- und -untergang für ein Datum und einen Ort\n"
                 "Keywords[de]=Sonne;Sonnenaufgang;Sonnenuntergang;Dämmerung;Tageslicht;Astronomie;\n"
                 "Name=Sunrise/Sunset\n")
    string(FIND "${desktop}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${desktop_out} lacks ${expected}")
    endif()
endforeach()
foreach(expected "<name xml:lang=\"de\">Sonnenaufgang/-untergang</name>"
                 "<summary xml:lang=\"de\">Ungefähre Zeiten von Sonnenauf- und -untergang für ein Datum und einen Ort</summary>"
                 "<keyword xml:lang=\"de\">Dämmerung</keyword>"
                 "<name>Sunrise/Sunset</name>")
    string(FIND "${metainfo}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${xml_out} lacks ${expected}")
    endif()
endforeach()
message(STATUS "translated, valid: ${desktop_out} ${xml_out}")
