/*
 * Checks how untidy HTML becomes plain paragraphs, how a web view loads, scrolls and shares
 * touches, and which addresses the host agrees to open. The view tests share a fixture that shows
 * one view and counts its loaded callbacks. A load ends in a later frame, so a test starts it,
 * steps the engine, and then looks at the text, the count or a snapshot.
 */
#include <httplib.h>

#include <thread>

#include "engine/web/html_text.h"
#include "engine/web_view.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing::HasSubstr;

namespace {

TEST(HtmlTextTest, KeepsWhatAReaderSeesOfASloppyPage) {
    using enum Paragraph::Kind;
    // A less-than sign before a space is text, the unknown entity stays as written, and a line
    // break with its indent shrinks to one space. The second list item ends the first, and the
    // unclosed script swallows the rest of the page.
    const auto paragraphs = readParagraphs(R"(<!DOCTYPE html><title>Unseen</title><STYLE>p > b {}</Style>
        <H1 class="x">News</H1><!-- <p>draft</p> --><p>Dogs  &amp; <b>bones</b>,
        1 < 2 &#x263A; &odd;<br>next<ul><li>one<li>two</ul><script>never closed)");
    const std::vector<Paragraph> expected{
        {Title, "News"}, {Text, "Dogs & bones, 1 < 2 ☺ &odd;\nnext"}, {ListItem, "one"}, {ListItem, "two"}};
    EXPECT_EQ(paragraphs, expected);
}

class WebViewTest : public EngineTest {
protected:
    WebViewTest() {
        view->setContentSize({300, 200});
        view->setPosition(150, 100);
        view->setLoadedCallback([this] { ++loads; });
    }

    void awaitText(const std::string& text) {
        // A fetch takes real time, so each round sleeps besides stepping. A text that does not
        // come fails the test after 5000 rounds, which is ten seconds or more.
        for (int i = 0; i < 5000 && view->getText().find(text) == std::string::npos; ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_THAT(view->getText(), HasSubstr(text));
    }

    WebView* view = show(make<WebView>("fonts/JingDianZhongYuanJian.ttf"));
    int loads = 0;
};

TEST_F(WebViewTest, ALocalPageIsReportedLaterAndScrolls) {
    std::string page = "<h1>Terms</h1>";
    for (int i = 0; i < 20; ++i) page += "<p>Rule " + std::to_string(i);
    dirs_.putWritable("page.html", page);
    view->load("file://" + (dirs_.writable() / "page.html").string());
    EXPECT_EQ(loads, 0);
    step(2);
    EXPECT_EQ(loads, 1);

    const Image top = director().snapshot();
    drag({100, 20}, {100, 180});
    EXPECT_FALSE(director().snapshot().pixels == top.pixels);
    view->reload();
    wait(3);
    EXPECT_EQ(loads, 2);
    // Reloading goes back to the top of the page, so the first picture returns pixel for pixel.
    EXPECT_TRUE(director().snapshot().pixels == top.pixels);
}

TEST_F(WebViewTest, ItLeavesTouchesToAnOlderListenerWhileItsFilterSaysSo) {
    int touchesBehind = 0;
    // The count is raised before the comparison, so the listener claims each touch that it hears.
    director().input().listen(scene(), {.touchBegan = [&](const Touch&) { return ++touchesBehind > 0; }});
    WebView* newer = show(make<WebView>(""));
    newer->setContentSize(kViewSize);
    bool isOnTop = true;
    newer->setInputFilter([&] { return isOnTop; });

    tap({100, 100});
    EXPECT_EQ(touchesBehind, 0);
    isOnTop = false;
    tap({100, 100});
    EXPECT_EQ(touchesBehind, 1);
}

TEST_F(WebViewTest, AFetchedPageIsShownAndAFailedOneIsNotReported) {
    httplib::Server server;
    server.Get("/news", [](const auto&, auto& reply) { reply.set_content("<p>Fresh bones", "text/html"); });
    const std::string site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    std::jthread serving([&] { server.listen_after_bind(); });

    view->load(site + "/news");
    awaitText("Fresh bones");
    view->load(site + "/absent");
    awaitText("cannot be shown");
    EXPECT_EQ(loads, 1);
    // Ends listen_after_bind; without it the thread's destructor would wait for ever in its join.
    server.stop();
}

TEST(HostTest, OpensWebAddressesAndNothingElse) {
    Host host;
    for (const char* url : {"--help", "/bin/sh", "ssh://host", ""}) EXPECT_FALSE(host.openUrl(url));
    EXPECT_TRUE(host.openUrl("https://example.org/?a=$(b)"));
    EXPECT_THAT(host.openedUrls(), testing::ElementsAre("https://example.org/?a=$(b)"));
}

}  // namespace
