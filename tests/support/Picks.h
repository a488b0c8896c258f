#pragma once
// Choosing a list's item by its text, as a person picks it.

#include <gtest/gtest.h>

#include <string>

#include "ui/ComboBox.h"
#include "ui/ListBox.h"

namespace duvo::test {

inline void choose(TComboBox* c, const std::string& text) {
    int i = c->Items().IndexOf(text);
    ASSERT_GE(i, 0) << text;
    c->pick(i);
}

inline void choose(TListBox* l, const std::string& text) {
    int i = l->Items().IndexOf(text);
    ASSERT_GE(i, 0) << text;
    l->pick(i);
}

}  // namespace duvo::test
