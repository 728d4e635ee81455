/*
 * Checks that decoding keeps sound questions, drops damaged ones, leaves a section with a null
 * body empty, and yields nothing without an outer list.
 */
#include "model/faq.h"

#include <gtest/gtest.h>

namespace pikora {
namespace {

TEST(Faq, KeepsWhatIsSoundInADamagedFile) {
    const Json file = Json::parse(R"([{"One": [{"a": "1", "b": "2"}, {"c": 3}, "d"], "Two": null}, 7])").value();
    const std::vector<FaqSection> sections{{"One", {{"a", "1"}, {"b", "2"}}}, {"Two", {}}};
    EXPECT_EQ(decodeFaqSections(file), sections);
    EXPECT_TRUE(decodeFaqSections(file.at(0)).empty());
}

} // namespace
} // namespace pikora
