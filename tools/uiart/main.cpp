// Paints the game's UI sprites into content/ui as PNG files and lists them, with their nine-slice borders,
// in content/ui/sprites.json. A contact sheet of everything helps to judge the look at a glance.
//
//   uiart [--out DIR] [--sheet FILE.png] [--font FILE.ttf]
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "Paint.h"
#include "SpriteRecipe.h"
#include "ToolOptions.h"

namespace {

struct Arguments {
    std::filesystem::path out = std::filesystem::path(SNOWSWEEP_SOURCE_CONTENT) / "ui";
    // Empty means no contact sheet is made.
    std::filesystem::path sheet;
    std::filesystem::path font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

bool Parse(int argc, char** argv, Arguments& args) {
    return ToolOptions("uiart [--out DIR] [--sheet FILE.png] [--font FILE.ttf]")
        .Add("--out", args.out)
        .Add("--sheet", args.sheet)
        .Add("--font", args.font)
        .Parse(argc, argv);
}

// Every sprite on a checked background of the game's sky blue and a white card, in rows.
uiart::Raster ContactSheet(const std::vector<std::pair<const uiart::SpriteRecipe*, uiart::Raster>>& sprites) {
    constexpr int kWidth = 1400, kGap = 16;
    int x = kGap, y = kGap, rowHeight = 0;
    // Positions are worked out before the sheet exists, because its height depends on how the rows
    // wrap.
    std::vector<glm::ivec2> places;
    for (const auto& [recipe, raster] : sprites) {
        // Keeps a gap free at the right edge. With sprites 256 wide, the fifth starts at 1104 and
        // ends at 1376 with its gap, so it fits; the sixth would start at 1376 and wraps.
        if (x + raster.width() + kGap > kWidth) {
            x = kGap, y += rowHeight + kGap, rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += raster.width() + kGap;
        rowHeight = std::max(rowHeight, raster.height());
    }
    uiart::Raster sheet(kWidth, y + rowHeight + kGap);
    for (int py = 0; py < sheet.height(); ++py) {
        for (int px = 0; px < sheet.width(); ++px) {
            // Squares of 32 pixels: (40, 10) gives 1 + 0, odd and darker, while (40, 40) gives 1 +
            // 1, even and light.
            const bool light = ((px / 32) + (py / 32)) % 2 == 0;
            sheet.Blend(px, py, uiart::Hex(light ? 0x7EC8F0 : 0x6AB8E6), 1.0f);
        }
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        sheet.Place(sprites[i].second, places[i].x, places[i].y);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        return 2;
    }
    std::string error;
    std::vector<uiart::SpriteRecipe> recipes;
    for (auto family : {uiart::ButtonSprites, uiart::PanelSprites, uiart::IconSprites, uiart::BadgeSprites}) {
        auto more = family();
        recipes.insert(recipes.end(), more.begin(), more.end());
    }
    // Called apart from the loop because it needs the font and can fail; an empty result is the
    // failure signal. It runs before any output is touched.
    auto logo = uiart::LogoSprites(args.font, error);
    if (logo.empty()) {
        std::cerr << error << "\n";
        return 1;
    }
    recipes.insert(recipes.end(), logo.begin(), logo.end());

    std::filesystem::create_directories(args.out);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::vector<std::pair<const uiart::SpriteRecipe*, uiart::Raster>> painted;
    for (const auto& recipe : recipes) {
        uiart::Raster raster(recipe.width, recipe.height);
        recipe.draw(raster);
        const std::string file = recipe.name + ".png";
        if (!raster.WritePng(args.out / file, error)) {
            std::cerr << error << "\n";
            return 1;
        }
        list.push_back({{"name", recipe.name},
                        {"file", file},
                        {"width", recipe.width},
                        {"height", recipe.height},
                        {"border", {recipe.border.x, recipe.border.y, recipe.border.z, recipe.border.w}}});
        // Keeps a pointer into `recipes`, so that vector must not grow or be reordered from here
        // on. The raster is moved, so it has to be written first.
        painted.emplace_back(&recipe, std::move(raster));
    }
    std::ofstream manifest(args.out / "sprites.json");
    manifest << nlohmann::ordered_json{{"format", "snowsweep.sprites"}, {"version", 1}, {"sprites", list}}.dump(2) << "\n";
    // A failed open also leaves the stream in a failed state, so this check covers it too.
    if (!manifest) {
        std::cerr << "cannot write " << (args.out / "sprites.json").string() << "\n";
        return 1;
    }
    if (!args.sheet.empty() && !ContactSheet(painted).WritePng(args.sheet, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    std::cout << painted.size() << " sprites in " << args.out.string() << "\n";
    return 0;
}
