/*
 * Loads one page, over HTTP with libcurl's multi interface or directly from a file. The
 * constructor picks the way: a web address sets up a transfer that advances only inside poll(),
 * while a file is read before the constructor returns, so the first poll() already answers true. A
 * failure of either kind leaves the page empty.
 */
#include "engine/web/page_fetch.h"

#include <curl/curl.h>

#include "engine/files.h"

namespace engine {
namespace {

constexpr long kTimeoutSeconds = 20;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxPageBytes = 1 << 20;
constexpr std::string_view kFileScheme = "file://";

// The unnamed parameter is curl's item size, which is 1, so size is the byte count.
size_t appendToBody(char* data, size_t, size_t size, std::string* body) {
    if (body->size() + size > kMaxPageBytes) return 0;  // Taking less than was offered ends the transfer.
    body->append(data, size);
    return size;
}

}  // namespace

struct PageFetch::Transfer {
    explicit Transfer(const std::string& url) {
        curl_easy_setopt(request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(driver, request);
    }
    // curl holds the address of body, so a Transfer must stay where it was built.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(driver, request);
        curl_easy_cleanup(request);
        curl_multi_cleanup(driver);
    }

    // These initializers run before the constructor's body, which needs both handles.
    CURL* request = curl_easy_init();
    CURLM* driver = curl_multi_init();
    std::string body;
};

PageFetch::PageFetch(const std::string& url) {
    if (url.starts_with("http://") || url.starts_with("https://")) {
        transfer_ = std::make_unique<Transfer>(url);
    } else if (const auto file = readFile(url.substr(url.starts_with(kFileScheme) ? kFileScheme.size() : 0))) {
        page_ = asText(*file);
    }
}

PageFetch::~PageFetch() = default;

bool PageFetch::poll() {
    if (!transfer_) return true;
    int running = 0;
    if (curl_multi_perform(transfer_->driver, &running) == CURLM_OK && running > 0) return false;
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(transfer_->driver, &unread);
    // An error of the driver leads here too; without a message of success the page stays empty.
    if (outcome && outcome->data.result == CURLE_OK) page_ = std::move(transfer_->body);
    transfer_.reset();
    return true;
}

}  // namespace engine
