// The edit boxes that take digits only: what an edit puts in, and the refusal of a paste that puts in
// anything else.
#include <gtest/gtest.h>

#include "shell/digit_boxes.h"

namespace sortiva {
namespace {

// What an edit puts in is `after` without what it keeps of `before` at both ends, each character counted
// once where the two ends could share it.
TEST(DigitBoxes, WhatAnEditPutsIn) {
    const struct {
        const char *before, *after, *putIn;
    } cases[] = {
        {"", "4a", "4a"},        {"31", "4a", "4a"},     {"1500", "1500x", "x"},   {"1500", "2 3", "2 3"},
        {"11", "111", "1"},      {"1212", "12x12", "x"}, {"350", "3 50", " "},     {"31", "", ""},
        {"abc", "ac", ""},       {"31", "31", ""},       {"6", "64", "4"},         {"500.5", "500.", ""},
        {"1500", "1\u0142500", "\u0142"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PutInText(c.before, c.after), std::string_view(c.putIn))
            << "\"" << c.before << "\" to \"" << c.after << "\"";
    EXPECT_TRUE(IsDigitsOnly(""));
    EXPECT_TRUE(IsDigitsOnly("0123456789"));
    for (const char* text : {"4a", " 4", "-5", "4.5", "1e3", "\u0663", "12\r\n"})
        EXPECT_FALSE(IsDigitsOnly(text)) << text;
}

}  // namespace
}  // namespace sortiva
