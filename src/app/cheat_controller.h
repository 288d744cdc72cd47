#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "nodes/text_field_advance.h"

class VLUiScene;

enum class LogType { HeroLog = 1, HeroStatus, Crew, Monster, Skill, Battle, Etc };

/// The developer console: a faint button near the top of the screen that opens a command line. Until it is built, which
/// only a build with TESSEL_CONSOLE does by itself, it shows nothing and takes no input.
class CheatController : public engine::Layer, public Singleton<CheatController> {
public:
    /// `buildCheatLayer`, if `isEnableCheat`.
    void initCheatLayer(Node* parent);
    void buildCheatLayer(Node* parent);

    bool isOpen() const { return isOpen_; }
    bool isButtonTouched(engine::Vec2 point) const;
    /// These two open and close the panel, which keeps its text and its results.
    void setCheatLayer();
    void resetCheatLayer();

    /// A touch outside the input box and the run button closes the panel.
    void touchesBeganCheatLayer(const engine::Touch& touch);
    /// The arrows, or F11 and F12, walk through the history.
    void keyBeganCheatLayer(engine::Key key);

    /// Runs the text of the input box, which stays there.
    void runCheatCommand();
    void addCheatResultMessage(const std::string& text);

    // A store of the latest lines of each kind, for a developer to fill while hunting a fault.

    void addCheatLog(LogType type, const std::string& text);
    void clearLog(LogType type) { logs[type].clear(); }
    void clearAllLog();
    /// Only the lines that contain this text are shown.
    void setLogFilter(const std::string& filter) { logFilter = filter; }
    /// Opens the scene that shows the store, or closes it; not while the panel is open.
    void setCheatLogLayer();

private:
    void createPanel();
    void remember(const std::string& command);
    void recall(std::size_t entry);
    void fillLogScene(const VLUiScene& scene);
    std::string getLogText(const std::deque<std::string>& lines) const;

    engine::Weak<Node> consoleRoot;
    engine::Weak<Node> panel_;
    engine::Weak<TextFieldAdvance> inputField;
    engine::Rect buttonRect;  ///< Its origin is the button's centre.
    bool isOpen_ = false;

    std::vector<std::string> history;
    std::size_t historyCursor = 0;
    std::deque<std::string> resultLines;

    std::map<LogType, std::deque<std::string>> logs;
    std::string logFilter;
};
