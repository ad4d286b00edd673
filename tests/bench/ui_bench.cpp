// UI toolkit speed: building a window from its package, and one frame of a
// busy window (tweens, transitions, layout, draw list; text rasterising is
// left out by a rasterizer that draws nothing).

#include "engine/render/DrawList.h"
#include "engine/res/Resources.h"
#include "engine/res/Texture.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GList.h"
#include "engine/ui/GRoot.h"
#include "engine/ui/GTweener.h"
#include "engine/ui/Transition.h"
#include "engine/ui/UIPackage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Stands in for the font rasterizer: sizes come from simple arithmetic and the texture is a small
// fixed one, so layout still has text sizes to work with while no glyph is drawn.
class NullRasterizer : public TextRasterizer {
public:
    RasterizedText Render(const std::vector<TextSpan>& spans, const TextStyle& style, float maxWidth,
                          float pixelsPerUnit) override
    {
        RasterizedText text;
        // The reported size comes from Measure, not from the 4 x 4 texture, so layout gets the
        // same answer whether it measures or renders.
        text.size = Measure(spans, style, maxWidth);
        text.texture = Texture::Create(4, 4);
        return text;
    }
    Vec2 Measure(const std::vector<TextSpan>& spans, const TextStyle& style, float) override
    {
        // Counts bytes, so a Chinese character in UTF-8 weighs three times as much as a Latin
        // letter.
        size_t chars = 0;
        for (const TextSpan& span : spans)
            chars += span.text.size();
        // "Hello" at font size 24 gives 5 * 24 * 0.3 = 36 wide and 24 high. The maximum width is
        // ignored, so text of any length stays one line.
        return { chars * style.fontSize * 0.3f, static_cast<float>(style.fontSize) };
    }
};

// Writes one child entry of the package's JSON. The extra argument is raw JSON members without
// outer braces, pasted in as it is; nothing is escaped, so a quote in type or name would break the
// file.
std::string Child(const std::string& type, const std::string& name, int x, int y, const std::string& extra = "")
{
    std::ostringstream out;
    // The comma before the extra members is written only when there are some, as JSON allows no
    // trailing comma.
    out << R"({ "type": ")" << type << R"(", "name": ")" << name << R"(", "xy": [)" << x << ", " << y << "]"
        << (extra.empty() ? "" : ", ") << extra << " }";
    return out.str();
}

// A package with "Wnd60" (about 60 objects, like the game's largest windows)
// and "Wnd200" (about 200 objects with tweens and a looping transition).
std::string MakePackage()
{
    std::ostringstream children60;
    // The first child goes in without a comma and each later one brings its own in front, which
    // keeps the array valid. By the package's JSON the window comes to 67 objects, itself
    // included: each of the six buttons, for example, counts as four, the button and its three
    // children.
    children60 << Child("image", "bg", 0, 0, R"("item": "panel", "size": [720, 1280])");
    children60 << "," << Child("text", "title", 200, 60, R"("text": "关卡 12", "font": 40)");
    children60 << "," << Child("component", "_BtmPanel", 0, 1100, R"("component": "BottomPanel", "gears": { "_Model": { "visible": [0] } })");
    children60 << "," << Child("progress", "_Bar", 160, 300, R"("component": "Bar", "max": 9, "value": 3)");
    for (int i = 0; i < 6; ++i)
        children60 << "," << Child("button", "btn" + std::to_string(i), 60 + i * 100, 900,
                                    R"("component": "GreenButton", "title": "按钮", "icon": "ui://B/icon")");
    for (int i = 0; i < 18; ++i)
        children60 << "," << Child("image", "deco" + std::to_string(i), 20 * i, 400, R"("item": "icon", "size": [40, 40])");
    for (int i = 0; i < 10; ++i)
        children60 << "," << Child("text", "lab" + std::to_string(i), 40, 500 + 30 * i,
                                    R"("text": "[color=#FF0000]50[/color] 钻石", "size": [300, 30], "font": 24)");

    std::ostringstream children200;
    children200 << Child("image", "bg", 0, 0, R"("item": "panel", "size": [720, 1280])");
    // Lays the pieces out six to a row, 110 units apart: piece 13 lands in column 1, row 2, at
    // (110, 220). The benchmark looks them up by the names piece0 to piece39.
    for (int i = 0; i < 40; ++i)
        children200 << "," << Child("component", "piece" + std::to_string(i), (i % 6) * 110, (i / 6) * 110,
                                    R"("component": "Piece", "pivot": [0.5, 0.5], "anchor": true)");
    for (int i = 0; i < 8; ++i)
        children200 << "," << Child("button", "btn" + std::to_string(i), 60 + i * 80, 1000,
                                    R"("component": "GreenButton", "title": "按钮", "icon": "ui://B/icon")");
    for (int i = 0; i < 30; ++i)
        children200 << "," << Child("text", "lab" + std::to_string(i), 40, 30 * i, R"("text": "Hello", "font": 24)");
    // Fifty rows of 90 units come to about 4500, far more than the 300 the list shows, which
    // leaves room for the scrolling in the frame benchmark.
    children200 << "," << Child("list", "list", 0, 800, R"("item": "Row", "size": [720, 300], "numItems": 50)");

    std::ostringstream json;
    // The two child lists are pasted into the open "children" arrays below. Names tie the parts
    // together: children refer to components and items by name, and _Show targets "bg" and "lab0",
    // so renaming those children means changing the transition too. In _Duang the second step
    // starts at 0.1, just when the first one ends.
    json << R"({ "name": "B", "items": { "panel": { "file": "panel.png", "nine": [8, 8, 8, 8] }, "icon": "icon.png" },
      "components": {
        "GreenButton": { "size": [90, 60], "controllers": { "button": ["up", "down"] }, "children": [
            { "type": "image", "name": "bg", "item": "panel", "size": [90, 60] },
            { "type": "text", "name": "title", "size": [90, 30], "align": "center" },
            { "type": "loader", "name": "icon", "size": [30, 30], "fill": "fit" } ] },
        "BottomPanel": { "size": [720, 180], "children": [
            { "type": "image", "name": "bg", "item": "panel", "size": [720, 180] },
            { "type": "text", "name": "title", "text": "标题", "font": 36 },
            { "type": "button", "name": "_CloseBtn", "component": "GreenButton", "xy": [600, 40] },
            { "type": "graph", "name": "_Blank", "size": [720, 100], "shape": "empty" } ] },
        "Bar": { "size": [400, 40], "children": [
            { "type": "image", "name": "bg", "item": "panel", "size": [400, 40] },
            { "type": "image", "name": "bar", "item": "panel", "size": [400, 40] },
            { "type": "text", "name": "title" } ] },
        "Piece": { "size": [100, 100], "children": [
            { "type": "image", "name": "img", "item": "icon", "size": [100, 100] },
            { "type": "image", "name": "seam", "item": "panel", "size": [100, 100], "alpha": 0.5 } ],
          "transitions": { "_Duang": [ { "prop": "scale", "from": 1, "to": 1.1, "dur": 0.1 },
                                       { "prop": "scale", "to": 1, "at": 0.1, "dur": 0.1 } ] } },
        "Row": { "size": [720, 90], "children": [
            { "type": "image", "name": "bg", "item": "panel", "size": [720, 90] },
            { "type": "text", "name": "title", "text": "row" } ] },
        "Wnd60": { "size": [720, 1280], "controllers": { "_Model": 2 }, "children": [ )"
         << children60.str() << R"( ],
          "transitions": { "up_in": [ { "prop": "y", "from": 1280, "to": 0, "dur": 0.3, "ease": "backOut" } ] } },
        "Wnd200": { "size": [720, 1280], "children": [ )"
         << children200.str() << R"( ],
          "transitions": { "_Show": [ { "target": "bg", "prop": "alpha", "from": 0.5, "to": 1, "dur": 1 },
                                      { "target": "lab0", "prop": "xy", "from": [0, 0], "to": [100, 100], "dur": 1 } ] } } } })";
    return json.str();
}

// Gives each benchmark its own UI root over a package written to a temporary folder, and removes
// the folder afterwards. The root is handed the resources and the rasterizer, so it is declared
// after them and goes before them.
struct BenchUi {
    BenchUi()
    {
        dir = fs::temp_directory_path() / "ui_bench_assets";
        fs::create_directories(dir / "UI");
        for (const char* name : { "panel.png", "icon.png" }) {
            auto texture = Texture::Create(32, 32);
            SDL_FillRect(texture->Surface(), nullptr, 0xFF808080);
            IMG_SavePNG(texture->Surface(), (dir / name).string().c_str());
        }
        // The stream is a temporary, closed at the end of this statement, so the JSON is
        // completely on disk before AddPackage below asks for it.
        std::ofstream(dir / "UI" / "B.json") << MakePackage();
        resources.AddRoot(dir.string());
        root = std::make_unique<GRoot>(resources, &rasterizer);
        // 450 x 800 has the same proportions as the 720 x 1280 windows: both sides scale by 0.625.
        root->SetWindowSize({ 450, 800 });
        UIPackage::AddPackage("UI/B");
    }
    ~BenchUi()
    {
        // The UI goes first, while its files, resources and rasterizer still exist.
        root.reset();
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing, which matters in a
        // destructor.
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    Resources resources;
    NullRasterizer rasterizer;
    std::unique_ptr<GRoot> root;
};

// Counts the object itself plus everything below it, depth first. An object that is not a
// component counts as 1; a GreenButton with its three children counts as 4.
int CountObjects(const GObject& object)
{
    int count = 1;
    // The cast is there only to call AsComponent on a const object; the tree is read, not changed.
    if (auto* component = const_cast<GObject&>(object).AsComponent()) {
        for (const auto& child : component->Children())
            count += CountObjects(*child);
    }
    return count;
}

void BM_BuildWindowFromPackage(benchmark::State& state)
{
    BenchUi ui;
    int objects = 0;
    for (auto _ : state) {
        // The window is dropped at the end of each pass with the clock running, so the figure
        // covers building, counting and destroying it.
        auto window = UIPackage::CreateObject("B", "Wnd60");
        objects = CountObjects(*window);
        benchmark::DoNotOptimize(window.get());
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_BuildWindowFromPackage)->Unit(benchmark::kMicrosecond);

void BM_FrameOf200ObjectWindow(benchmark::State& state)
{
    BenchUi ui;
    // The root takes the window over and hands back a plain pointer, which stays usable as long as
    // the window remains in ui.root.
    auto* window = static_cast<GComponent*>(ui.root->AddChild(UIPackage::CreateObject("B", "Wnd200")));
    // Busy like a board being played: pieces pulsing, one bumping, a transition looping, the list flung.
    for (int i = 0; i < 40; ++i) {
        auto* piece = static_cast<GComponent*>(window->GetChild("piece" + std::to_string(i)));
        // Even pieces get a tween and odd ones a transition, 20 of each, so both animation paths
        // carry load. The repeat count of -1 keeps them running however many iterations the
        // library chooses.
        if (i % 2 == 0)
            piece->TweenScale({ 0.9f, 0.9f }, 0.25f)->SetRepeat(-1, true);
        else
            piece->GetTransition("_Duang")->Play(-1, 0.0f, {});
    }
    window->GetTransition("_Show")->Play(-1, 0.0f, {});
    auto* list = window->GetChildAs<GList>("list");
    DrawList drawList;
    ui.root->BuildDrawList(drawList); // first frame rasterises the texts
    float scroll = 0.0f;
    for (auto _ : state) {
        // Moves 7 units per frame and starts again at 0 once past 3000. The highest value is 3003,
        // so the pattern repeats every 430 frames and the list has a new position in each one.
        scroll = scroll > 3000.0f ? 0.0f : scroll + 7.0f;
        list->SetScrollY(scroll);
        // Time advances by a fixed 1/60 second whatever the real duration, so the animations take
        // the same steps on a slow machine as on a fast one.
        ui.root->Update(1.0f / 60.0f);
        ui.root->BuildDrawList(drawList);
        ui.root->ClearDirty();
        benchmark::DoNotOptimize(drawList.items.data());
    }
    // Both counters are taken after the loop, outside the timing; drawItems is the size of the
    // list as the last frame left it.
    state.counters["objects"] = CountObjects(*window);
    state.counters["drawItems"] = static_cast<double>(drawList.items.size());
}
BENCHMARK(BM_FrameOf200ObjectWindow)->Unit(benchmark::kMicrosecond);

// An idle window: a second of frames at 60 Hz, counting the ones that would be drawn.
void BM_IdleSecondDrawsNothing(benchmark::State& state)
{
    BenchUi ui;
    ui.root->AddChild(UIPackage::CreateObject("B", "Wnd60"));
    DrawList drawList;
    // Draws the new window once and clears its dirty state before timing, so the first redraw is
    // not counted against the idle frames.
    ui.root->BuildDrawList(drawList);
    ui.root->ClearDirty();
    int drawn = 0;
    for (auto _ : state) {
        // Starts again for each simulated second, so the counter shows the last second alone, from
        // 0 to 60, and not a sum over the iterations.
        drawn = 0;
        for (int frame = 0; frame < 60; ++frame) {
            ui.root->Update(1.0f / 60.0f);
            // Update runs in every frame, but the draw list is rebuilt only on request. ClearDirty
            // has to follow the rebuild, or the same change would be counted again in the next
            // frame.
            if (ui.root->NeedsRedraw()) {
                ui.root->BuildDrawList(drawList);
                ui.root->ClearDirty();
                ++drawn;
            }
        }
    }
    state.counters["framesDrawnPerSecond"] = drawn;
}
BENCHMARK(BM_IdleSecondDrawsNothing)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
