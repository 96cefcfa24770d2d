// Rows of parametrised tests. A row type derives from support::Case, so its first value is a
// readable name: the test is called by it (pass support::CaseName to INSTANTIATE_TEST_SUITE_P) and a
// failure prints it, never the row's bytes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace support {

struct Case {
    const char* name = "";  // letters, digits and underscores: it becomes part of the test's name
};

inline std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.name;
}

struct CaseName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace support
