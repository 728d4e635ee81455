/*
 * Checks which content area is chosen for a device's model and pixel size.
 */
#include "core/config.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

// The pairs sit on both sides of a limit: at a width of 1000, a height of 1720 still gets 1024 and
// 1721 gets 1140.
TEST(Config, ChoosesTheContentAreaByModelAndShape) {
    const struct {
        std::string model;
        int width, height;
        Size content;
    } cases[] = {
        {"iPad Pro", 1536, 2048, {720, 960}}, {"iPhone", 640, 961, {640, 1136}},  {"iPod touch", 640, 960, {640, 960}},
        {"Phone", 1000, 1721, {640, 1140}},   {"Phone", 1000, 1720, {640, 1024}},
    };
    for (const auto& [model, width, height, content] : cases)
        EXPECT_EQ(config::contentArea({.model = model, .pixelWidth = width, .pixelHeight = height}), content)
            << model << height;
}

} // namespace
} // namespace pikora::test
