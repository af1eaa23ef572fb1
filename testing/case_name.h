// GoogleTest names for the cases of a parameter table, from each case's
// `what`: "midnight sun, sunset" -> "midnight_sun__sunset".
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template<class Case> std::string CaseName(const testing::TestParamInfo<Case> &info)
{
    std::string name = info.param.what;
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}
