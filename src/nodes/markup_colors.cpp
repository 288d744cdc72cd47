/*
 * Looks up text colours by tag name in a fixed table. The search goes from the top and compares
 * whole names, so case and prefix both matter.
 */
#include "nodes/markup_colors.h"

#include <utility>

namespace {

// The prefix is part of the name: "color_blue", "mm_color_blue" and "d_color_blue" are separate
// entries, and the first differs in colour from the other two. "color_default" follows
// `kDefaultMarkupColor`, while "mm_color_default" has its own value and does not change with it.
// The first match wins, so a repeated name further down would have no effect.
constexpr std::pair<std::string_view, engine::Color3B> kMarkupColors[] = {
    {"color_basic", {222, 222, 222}},
    {"color_beige", {255, 253, 214}},
    {"color_black", {126, 126, 126}},  // a grey; "d_color_black" is black
    {"color_blue", {82, 172, 255}},
    {"color_brilliant", {255, 159, 211}},
    {"color_brown", {219, 203, 161}},
    {"color_cash", {255, 37, 47}},
    {"color_dark", {55, 45, 20}},
    {"color_default", kDefaultMarkupColor},
    {"color_epic", {184, 120, 255}},
    {"color_exp", {50, 255, 50}},
    {"color_fine", {102, 242, 95}},
    {"color_gold", {255, 178, 29}},
    {"color_green", {158, 223, 73}},
    {"color_guide", {50, 50, 50}},
    {"color_legendary", {255, 148, 34}},
    {"color_orange", {255, 178, 29}},
    {"color_orange2", {247, 135, 2}},
    {"color_purple", {255, 0, 255}},
    {"color_rankup_brown", {243, 172, 49}},
    {"color_rankup_number", {219, 203, 161}},
    {"color_rankup_white", {255, 253, 214}},
    {"color_rare", {89, 167, 255}},
    {"color_red", {255, 37, 47}},
    {"color_white", {255, 255, 255}},
    {"color_yellow", {255, 240, 75}},
    {"mm_color_blue", {0, 196, 255}},
    {"mm_color_cash", {255, 60, 60}},
    {"mm_color_default", {255, 253, 214}},
    {"mm_color_disable", {219, 203, 161}},
    {"mm_color_disable2", {127, 130, 135}},
    {"mm_color_enhance", {158, 255, 31}},
    {"mm_color_gold", {255, 204, 0}},
    {"mm_color_green", {114, 255, 0}},
    {"mm_color_orange", {243, 172, 49}},
    {"mm_color_orange2", {247, 135, 2}},
    {"mm_color_red", {255, 19, 19}},
    {"mm_color_soul", {226, 237, 255}},
    {"d_color_black", {0, 0, 0}},
    {"d_color_blue", {0, 196, 255}},
    {"d_color_brown", {196, 83, 0}},
    {"d_color_gray", {167, 167, 167}},
    {"d_color_green", {158, 223, 73}},
    {"d_color_red", {255, 56, 29}},
    {"d_color_shit", {217, 163, 0}},
    {"d_color_white", {253, 247, 235}},
    {"d_color_yellow", {255, 204, 0}},
};

}  // namespace

std::optional<engine::Color3B> findMarkupColor(std::string_view tag) {
    for (const auto& [name, color] : kMarkupColors) {
        if (name == tag) return color;
    }
    return std::nullopt;
}
