// A GNU gettext .mo catalogue read into memory, in either byte order: the
// place index builder reads the English "geonames" catalogue with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Places {

// msgid to msgstr of every entry. The file: magic 0x950412de in the byte
// order of all its numbers (read as 0xde120495 in the other), revision,
// count, offsets of the original and the translated tables, each count pairs
// of (length, offset). Nothing where the bytes are not such a file; `why`
// then says what is wrong, in the builder's own terms.
std::optional<std::unordered_map<std::string, std::string>> ReadMoCatalogue(std::string_view mo,
                                                                            std::string &why);

} // namespace Places
