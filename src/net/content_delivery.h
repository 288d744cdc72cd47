#pragma once

#include <string>
#include <vector>

#include "core/property.h"
#include "core/singleton.h"
#include "net/http_message.h"

/// One file of the download list.
struct ContentData {
    std::string url;
    std::string filePath;
    bool done = false;  ///< A check has found the local file as long as the server's.
};

class ContentDeliveryControllerDelegate {
public:
    virtual ~ContentDeliveryControllerDelegate() = default;

    /// For each file in turn, once all are complete.
    virtual void onContentReady(const ContentData& content) = 0;
    virtual void onContentDeliveryComplete() = 0;
    /// Before each check of a file; one that needs fetching is checked before and after.
    virtual void onDownloadStart(int index, int fileCount) = 0;
    /// On the HTTP worker's thread.
    virtual void onDownloadProgress(int receivedBytes, int totalBytes) = 0;
};

/// Brings a list of files into the writable directory. It passes over the list, comparing each file's length with the
/// server's and fetching what is missing, until one pass finds them all complete. After a few passes without progress
/// it gives up, and completion is not reported. The game ships with all its content and does not start it.
class ContentDeliveryController : public Singleton<ContentDeliveryController> {
public:
    PROPERTY(ContentDeliveryControllerDelegate*, Delegate);

    /// Answers false, adding nothing, when the address ends in no file name or in that of one of the game's own files.
    bool addDownloadList(const std::string& url);
    void clearDownloadList() { downloadList.clear(); }
    static std::string getFilePath(const std::string& url);

    /// The list must stay as it is until the delivery has ended.
    void startContentDelivery();

private:
    using Response = vell_network::HttpResponseAdvance;

    void startDownload(int index);
    void receiveDownloadHeader(int index);
    void onHttpCheckHeader(const Response& response);
    void receiveDownloadFile(int index, int length, int resumePoint);
    void onHttpDownloadFile(const Response& response);
    void moveNextDownloadWithResult(int index, bool done);
    void moveNextDownload(int index);
    void checkDownloadComplete();
    void completeDownload() const;
    void send(vell_network::HttpRequestAdvance request, void (ContentDeliveryController::*onReply)(const Response&));
    int fileCount() const { return static_cast<int>(downloadList.size()); }

    std::vector<ContentData> downloadList;
    int currentIndex = 0;
    int totalSize = 0;     ///< Bytes of the file in hand, on the server.
    int receivedSize = 0;  ///< Bytes of it that are here. The worker raises it while the main thread waits.
    int resumePoint_ = 0;
    int mostFilesDone_ = 0;
    int passesWithoutProgress_ = 0;
};
