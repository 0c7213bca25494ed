#pragma once

#include <gtest/gtest.h>
#include <string>

// Names the cases of a parameterised test after their `name` field, so ctest
// lists each case by what it pins down.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};
