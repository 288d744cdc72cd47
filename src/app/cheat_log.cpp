// The console's store of log lines, and the scene that shows it.

#include "app/cheat_controller.h"
#include "ui/ui_manager.h"

namespace {

// The limit holds for each log type by itself, so a busy type cannot push out the lines of
// another.
constexpr std::size_t kKeptLines = 150;
constexpr char kLogScene[] = "scene_combat_log";

struct LogView {
    LogType type;
    const char* text;
    const char* scrollView;
};

// Ties each type to the two objects of the log scene that show it. A new `LogType` needs a row
// here, or its lines are stored but not shown.
constexpr LogView kLogViews[] = {
    {LogType::HeroLog, "name_hero_log_text", "name_hero_log_scrollview"},
    {LogType::HeroStatus, "name_hero_status_text", "name_hero_status_scrollview"},
    {LogType::Crew, "name_crew_log_text", "name_crew_log_scrollview"},
    {LogType::Monster, "name_monster_log_text", "name_monster_log_scrollview"},
    {LogType::Skill, "name_skill_log_text", "name_skill_log_scrollview"},
    {LogType::Battle, "name_battle_log_text", "name_battle_log_scrollview"},
    {LogType::Etc, "name_etc_log_text", "name_etc_log_scrollview"},
};

}  // namespace

void CheatController::addCheatLog(LogType type, const std::string& text) {
    // The first line of a type creates its queue here; `fillLogScene` skips types that have none.
    std::deque<std::string>& lines = logs[type];
    lines.push_back(text);
    if (lines.size() > kKeptLines) lines.pop_front();
}

void CheatController::clearAllLog() {
    // Empties the queues but keeps their keys, so a cleared type is still filled in at the next
    // opening, with just the closing "end".
    for (auto& [type, lines] : logs) lines.clear();
}

void CheatController::setCheatLogLayer() {
    if (!consoleRoot || isOpen_) return;
    if (uiManager().isTopScene(kLogScene)) {
        uiManager().popScene();
    } else if (const VLUiScene* scene = uiManager().pushScene(kLogScene)) {
        // The texts are a snapshot taken at this moment; lines added later show when the scene is
        // opened again.
        fillLogScene(*scene);
    }
}

void CheatController::fillLogScene(const VLUiScene& scene) {
    for (const LogView& view : kLogViews) {
        if (!logs.contains(view.type)) continue;
        scene.ui(view.text).text(getLogText(logs.at(view.type)));
        if (VLUiObject* scrollView = scene.ui(view.scrollView)) scrollView->refreshScrollview(/*resetOffset=*/false);
    }
    scene.ui("name_log_clear_button").onTap([] { getInstance()->clearAllLog(); });
}

std::string CheatController::getLogText(const std::deque<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) {
        // The match is by exact case and anywhere in the line. An empty filter is found in any
        // line, so it hides nothing.
        if (line.find(logFilter) != std::string::npos) text += line + "\n";
    }
    // The end mark is added even when no line matches.
    return text + "end";
}
