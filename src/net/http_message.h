#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/bytes.h"

namespace vell_network {

class HttpClientAdvance;
struct HttpResponseAdvance;

using HttpCallback = std::function<void(HttpClientAdvance&, const HttpResponseAdvance&)>;

/// Base of an object that takes a response in one of its own methods.
class HttpTarget {
public:
    using Method = void (HttpTarget::*)(HttpClientAdvance&, const HttpResponseAdvance&);

    virtual ~HttpTarget() = default;
};

/// One transfer to make. The client takes it by value and gives it back inside the response.
struct HttpRequestAdvance {
    enum class Type {
        Get,
        Post,
        Put,
        Delete,
        Unset,     ///< No transfer; the response counts as a success.
        Download,  ///< A GET into `filePath`, with no limit on its duration.
        Header,    ///< A HEAD request.
    };

    Type type = Type::Unset;
    std::string url;
    Bytes data;       ///< The body of a `Post` or `Put`.
    std::string tag;  ///< Free for the caller.
    std::shared_ptr<HttpTarget> target;
    HttpTarget::Method targetMethod = nullptr;  ///< Called on `target` when `callback` is empty.
    HttpCallback callback;
    void* userData = nullptr;          ///< Free for the caller.
    std::vector<std::string> headers;  ///< Extra lines of the form "Name: value".
    std::string filePath;
    std::string range;  ///< "200-" resumes a `Download` by appending; empty fetches the whole resource.
};

struct HttpResponseAdvance {
    static constexpr long kNoStatus = -1;

    HttpRequestAdvance request;
    bool succeeded = false;  ///< The transfer ended whole, with a status from 200 to 299.
    Bytes data;              ///< What arrived of the body, also after a failure.
    Bytes headerData;        ///< The raw header lines of every answer, redirects included.
    long statusCode = kNoStatus;
    std::string errorText;
};

}  // namespace vell_network
