#include "net/http_transfer.h"

#include <curl/curl.h>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

namespace vell_network {
namespace {

using Type = HttpRequestAdvance::Type;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Where the body of a download goes.
struct FileSink {
    std::unique_ptr<std::FILE, FileCloser> file;
    const std::function<void(std::size_t)>& onWriteDataToFile;
};

/// Where a body or the header lines are collected in memory.
struct BufferSink {
    Bytes& buffer;
    std::size_t limit;
};

std::size_t appendToBuffer(char* bytes, std::size_t size, std::size_t count, void* stream) {
    BufferSink& sink = *static_cast<BufferSink*>(stream);
    const std::size_t length = size * count;
    // Taking less than was offered fails the transfer, so a reply that never ends breaks off like a cut one.
    if (length > sink.limit - sink.buffer.size()) return 0;

    sink.buffer.insert(sink.buffer.end(), bytes, bytes + length);
    return length;
}

std::size_t writeToFile(char* bytes, std::size_t size, std::size_t count, void* stream) {
    const FileSink& sink = *static_cast<FileSink*>(stream);
    if (!sink.file) return 0;  // fails the transfer

    const std::size_t written = std::fwrite(bytes, size, count, sink.file.get());
    if (sink.onWriteDataToFile) sink.onWriteDataToFile(written);
    return written;
}

int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

/// The scope of one transfer: no handle, connection or header list is shared with the next.
class CURLRaii {
public:
    CURLRaii() = default;
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;

    ~CURLRaii() {
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    /// The set-up that all types share. Answers whether every option was accepted.
    bool init(const HttpRequestAdvance& request, BufferSink& body, BufferSink& headerLines,
              const TransferOptions& options, std::stop_token& stop) {
        return handle_ && set(CURLOPT_ERRORBUFFER, errorBuffer_.data()) && setLimits(options, stop) &&
               setSecurity(options) && setHeaders(request) && setCookies(options) && setAddress(request.url) &&
               setWriter(appendToBuffer, &body) && set(CURLOPT_HEADERFUNCTION, appendToBuffer) &&
               set(CURLOPT_HEADERDATA, &headerLines);
    }

    bool setMethod(const HttpRequestAdvance& request, FileSink& sink) {
        switch (request.type) {
            case Type::Get: return followRedirects();
            case Type::Post: return set(CURLOPT_POST, 1L) && setBody(request.data);
            case Type::Put: return set(CURLOPT_CUSTOMREQUEST, "PUT") && setBody(request.data);
            case Type::Delete: return set(CURLOPT_CUSTOMREQUEST, "DELETE") && followRedirects();
            case Type::Download: return followRedirects() && setDownload(request.range, sink);
            case Type::Header: return followRedirects() && set(CURLOPT_NOBODY, 1L) && allowAnyLength();
            default: return false;
        }
    }

    /// Answers whether the transfer ended whole, with a status of success.
    bool perform(long& statusCode) {
        const CURLcode outcome = curl_easy_perform(handle_);
        const bool isAnswered = outcome == CURLE_OK || outcome == CURLE_HTTP_RETURNED_ERROR;
        if (!isAnswered || curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &statusCode) != CURLE_OK) return false;
        return statusCode >= 200 && statusCode <= 299;
    }

    std::string errorText() const { return errorBuffer_.data(); }

private:
    template <typename Value>
    bool set(CURLoption option, Value value) {
        return curl_easy_setopt(handle_, option, value) == CURLE_OK;
    }

    bool setLimits(const TransferOptions& options, std::stop_token& stop) {
        // The time-out counts from the start, so a server that trickles a byte at a time cannot hold the worker.
        // A body announced as too long is refused before any of it arrives.
        return set(CURLOPT_TIMEOUT, long{options.readTimeout}) &&
               set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes)) &&
               set(CURLOPT_CONNECTTIMEOUT, long{options.connectTimeout}) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_NOPROGRESS, 0L) && set(CURLOPT_XFERINFOFUNCTION, abortWhenStopped) &&
               set(CURLOPT_XFERINFODATA, &stop);
    }

    bool setSecurity(const TransferOptions& options) {
        // Addresses also come from the server's lists, and must not reach into the local disk with "file:".
        return set(CURLOPT_PROTOCOLS_STR, "http,https") && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               set(CURLOPT_SSL_VERIFYHOST, 2L) &&
               (options.caFilePath.empty() || set(CURLOPT_CAINFO, options.caFilePath.c_str()));
    }

    bool setHeaders(const HttpRequestAdvance& request) {
        for (const std::string& line : request.headers) {
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        return !headers_ || set(CURLOPT_HTTPHEADER, headers_);
    }

    bool setCookies(const TransferOptions& options) {
        const std::string& path = options.cookieFilePath;
        return path.empty() || (set(CURLOPT_COOKIEFILE, path.c_str()) && set(CURLOPT_COOKIEJAR, path.c_str()));
    }

    bool setAddress(const std::string& url) {
        // A proxy named in the player's environment could never reach the local server.
        const bool isLoopback = url.starts_with("http://127.0.0.1:");
        return set(CURLOPT_URL, url.c_str()) && (!isLoopback || set(CURLOPT_PROXY, ""));
    }

    bool setWriter(curl_write_callback write, void* stream) {
        return set(CURLOPT_WRITEFUNCTION, write) && set(CURLOPT_WRITEDATA, stream);
    }

    bool setBody(const Bytes& body) {
        // Given a null body, libcurl would read one from standard input.
        return set(CURLOPT_POSTFIELDS, body.empty() ? "" : body.data()) &&
               set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }

    bool setDownload(const std::string& range, FileSink& sink) {
        // Failing on an error status keeps the error page out of the file.
        return setWriter(writeToFile, &sink) && set(CURLOPT_TIMEOUT, 0L) && allowAnyLength() &&
               set(CURLOPT_FAILONERROR, 1L) && (range.empty() || set(CURLOPT_RANGE, range.c_str()));
    }

    bool followRedirects() { return set(CURLOPT_FOLLOWLOCATION, 1L); }

    /// For a body that goes into a file, or that only has its length asked.
    bool allowAnyLength() { return set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{0}); }

    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};
};

bool isTransfer(Type type) {
    return type >= Type::Get && type <= Type::Header && type != Type::Unset;
}

void transfer(HttpResponseAdvance& response, const TransferOptions& options, std::stop_token& stop) {
    const HttpRequestAdvance& request = response.request;
    FileSink sink{.onWriteDataToFile = options.writeFileCallback};
    if (request.type == Type::Download && !request.filePath.empty()) {
        sink.file.reset(std::fopen(request.filePath.c_str(), request.range.empty() ? "wb" : "ab"));
    }

    BufferSink body{.buffer = response.data, .limit = options.maxReplyBytes};
    BufferSink headerLines{.buffer = response.headerData, .limit = options.maxReplyBytes};
    CURLRaii curl;
    response.succeeded = curl.init(request, body, headerLines, options, stop) && curl.setMethod(request, sink) &&
                         curl.perform(response.statusCode);
    if (!response.succeeded) response.errorText = curl.errorText();
}

}  // namespace

void initializeTransfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpResponseAdvance performTransfer(HttpRequestAdvance request, const TransferOptions& options, std::stop_token stop) {
    HttpResponseAdvance response{.request = std::move(request)};
    if (!isTransfer(response.request.type)) {
        response.succeeded = true;
    } else if (options.offline) {
        response.errorText = "The game is offline";
    } else {
        transfer(response, options, stop);
    }
    return response;
}

}  // namespace vell_network
