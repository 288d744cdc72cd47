/*
 * Works through the download list with one request in flight at a time, each reply starting the
 * next step. An entry's length is asked with a HEAD request and compared with the local file; on a
 * mismatch a second request fetches or resumes it. `currentIndex` ties a reply to its entry, so it
 * is set before sending. The end of a pass counts the entries marked done, then reports
 * completion, begins another pass or stops.
 */
#include "net/content_delivery.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string_view>
#include <utility>

#include "core/files.h"
#include "engine/files.h"
#include "net/http_client.h"

using namespace vell_network;
using Type = HttpRequestAdvance::Type;

namespace {

/// Fetching a file takes two passes, and three from a server that ignores ranges.
constexpr int kMaxPassesWithoutProgress = 4;

/// Marks of the game's own files. Their ".new", ".temp" and journal copies bear them too.
constexpr std::array kOwnFileMarks{".sav",      "instantuniquekey.txt", "device_id.txt", "cookieFile.txt", "tessel.log",
                                   "server.db", "game_services.json"};
/// What names no file, and the game's own pictures and folders.
constexpr std::array kReservedNames{"", ".", "..", "screenshot.png", "cartoon.png", "album", "outbox"};

// Reserved names must match whole, marks may sit anywhere in the name: "album" is refused and
// "album1.png" passes, while "slot.sav.temp" is refused for its ".sav".
bool isSafeFileName(std::string_view name) {
    if (std::ranges::find(kReservedNames, name) != kReservedNames.end()) return false;
    return std::ranges::none_of(kOwnFileMarks, [name](auto mark) { return name.find(mark) != name.npos; });
}

/// The length that the last answer states, or 0. The answers before it are redirects, with lengths of their own.
int finalContentLength(const Bytes& headers) {
    static const std::regex kLength(R"(content-length:\s*([0-9]*))", std::regex::icase);
    // The matcher recurses for each character, so it is shown only the start of a line.
    constexpr std::size_t kLongestLengthLine = 64;

    int length = 0;
    std::istringstream lines{std::string(asText(headers))};
    for (std::string line; std::getline(lines, line);) {
        line.resize(std::min(line.size(), kLongestLengthLine));
        std::cmatch match;
        if (line.starts_with("HTTP/")) {
            // A new status line begins another answer. A redirect stating 154 and then a 200
            // stating 5000 give 5000; if the 200 states no length, the result is 0, not 154.
            length = 0;
        } else if (std::regex_search(line.c_str(), match, kLength, std::regex_constants::match_continuous)) {
            // Without digits, or with a number too large for an int, `from_chars` leaves `length`
            // as it was.
            std::from_chars(match[1].first, match[1].second, length);
        }
    }
    return length;
}

// Undoes what a failed transfer wrote. With nothing to keep the file is removed, so the next pass
// fetches it from the start.
void discardBeyond(const std::string& path, int keptBytes) {
    std::error_code ignored;  // the next check sees whatever is left
    if (keptBytes > 0) {
        std::filesystem::resize_file(path, keptBytes, ignored);
    } else if (std::filesystem::is_regular_file(path, ignored)) {
        std::filesystem::remove(path, ignored);
    }
}

}  // namespace

bool ContentDeliveryController::addDownloadList(const std::string& url) {
    // An empty address is a blank entry, which is never fetched.
    if (!url.empty() && !isSafeFileName(vell_util::getBasename(url))) return false;
    downloadList.push_back({url, getFilePath(url)});
    return true;
}

// The folders of the address are dropped, so addresses that end in the same name share one local
// path.
std::string ContentDeliveryController::getFilePath(const std::string& url) {
    return engine::getWritablePath() + vell_util::getBasename(url);
}

void ContentDeliveryController::startContentDelivery() {
    // Must be set before the first request, because the client copies its options into a job when
    // it is sent.
    HttpClientAdvance::getInstance()->setWriteFileCallback([this](std::size_t bytes) {
        receivedSize += static_cast<int>(bytes);
        if (getDelegate()) getDelegate()->onDownloadProgress(receivedSize, totalSize);
    });
    mostFilesDone_ = 0;
    passesWithoutProgress_ = 0;
    startDownload(0);
}

// Finds the next entry with an address, from `index` on. Running off the end closes the pass, so
// an empty list completes at once.
void ContentDeliveryController::startDownload(int index) {
    for (; index < fileCount(); ++index) {
        if (!downloadList[index].url.empty()) return receiveDownloadHeader(index);
        // Blank entries count as done; otherwise the count could never reach `fileCount()`.
        downloadList[index].done = true;
    }
    checkDownloadComplete();
}

void ContentDeliveryController::receiveDownloadHeader(int index) {
    currentIndex = index;
    if (getDelegate()) getDelegate()->onDownloadStart(index, fileCount());
    send({.type = Type::Header, .url = downloadList[index].url}, &ContentDeliveryController::onHttpCheckHeader);
}

void ContentDeliveryController::onHttpCheckHeader(const Response& response) {
    const int length = response.succeeded ? finalContentLength(response.headerData) : 0;
    // 0 covers a failed request as well as an answer without a usable length. There is nothing to
    // compare with, so the entry is left for the next pass.
    if (length == 0) return moveNextDownloadWithResult(currentIndex, false);

    const auto localSize = vell_util::getFileSizeFromPath(downloadList[currentIndex].filePath);
    if (localSize == length) return moveNextDownloadWithResult(currentIndex, true);

    // With 500 bytes on the server, a local file of 200 resumes at 200. One of 700 cannot be a
    // beginning of it and is fetched anew from 0.
    receiveDownloadFile(currentIndex, length, localSize < length ? static_cast<int>(localSize) : 0);
}

void ContentDeliveryController::receiveDownloadFile(int index, int length, int resumePoint) {
    currentIndex = index;
    totalSize = length;
    // Progress starts at the bytes already here, so a resumed file does not report from zero. A
    // negative size counts as 0.
    receivedSize = resumePoint_ = std::max(resumePoint, 0);

    ContentData& content = downloadList[index];
    content.done = false;
    // "200-" makes the transfer append to the file; an empty range makes it overwrite.
    const std::string range = resumePoint_ > 0 ? std::to_string(resumePoint_) + "-" : "";
    send({.type = Type::Download, .url = content.url, .filePath = content.filePath, .range = range},
         &ContentDeliveryController::onHttpDownloadFile);
}

void ContentDeliveryController::onHttpDownloadFile(const Response& response) {
    // Cutting back to the resume point keeps the part that was there before this request.
    if (!response.succeeded) discardBeyond(response.request.filePath, resumePoint_);
    moveNextDownloadWithResult(currentIndex, false);  // only the next pass's check can call it complete
}

void ContentDeliveryController::moveNextDownloadWithResult(int index, bool done) {
    // Overwritten on each pass, so a file once found complete is checked again.
    downloadList[index].done = done;
    moveNextDownload(index);
}

void ContentDeliveryController::moveNextDownload(int index) {
    startDownload(index + 1);
}

void ContentDeliveryController::checkDownloadComplete() {
    const int filesDone = static_cast<int>(std::ranges::count_if(downloadList, &ContentData::done));
    if (filesDone == fileCount()) return completeDownload();

    // Progress means beating the best pass so far, so a count that swings between 1 and 2 does not
    // go on forever. If no pass finds a file done, the counter goes 1, 2, 3, 4 and the fourth pass
    // is the last.
    passesWithoutProgress_ = filesDone > mostFilesDone_ ? 0 : passesWithoutProgress_ + 1;
    mostFilesDone_ = std::max(mostFilesDone_, filesDone);
    if (passesWithoutProgress_ < kMaxPassesWithoutProgress) startDownload(0);
}

void ContentDeliveryController::completeDownload() const {
    if (!getDelegate()) return;
    // The delegate must not change the list from `onContentReady`, as this loop is still running
    // over it.
    for (const ContentData& content : downloadList) {
        if (!content.url.empty()) getDelegate()->onContentReady(content);
    }
    getDelegate()->onContentDeliveryComplete();
}

void ContentDeliveryController::send(HttpRequestAdvance request,
                                     void (ContentDeliveryController::*onReply)(const Response&)) {
    request.callback = [this, onReply](HttpClientAdvance&, const Response& response) {
        // The list may have been cleared while the request was under way. The handlers index it
        // unchecked, so a reply without an entry ends the delivery here.
        const bool isStillListed = currentIndex < fileCount();
        if (isStillListed) (this->*onReply)(response);
    };
    HttpClientAdvance::getInstance()->send(std::move(request));
}
