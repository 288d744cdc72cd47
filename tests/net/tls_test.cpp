/*
 * Starts an HTTPS server inside the test process, with a certificate it has signed itself, and
 * checks that clients refuse it unless that certificate is trusted and names the host they asked
 * for. The fixture writes the server's certificate to a bundle file and hands the path to the HTTP
 * client, then fetches a page and returns either the body or the error text. The last test takes
 * the same kind of server through the engine's page fetch instead.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <thread>

#include "engine/web/page_fetch.h"
#include "net/http_client.h"
#include "support/temp_game_dirs.h"

using namespace std::chrono_literals;
using namespace vell_network;

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate selfSigned(const char* host, EVP_PKEY* key) {
    constexpr long kHourSeconds = 3600;
    Certificate certificate(X509_new(), X509_free);
    X509* fields = certificate.get();
    // This points into the certificate itself, so the entry added next changes the certificate,
    // and the name must not be freed separately.
    X509_NAME* name = X509_get_subject_name(fields);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    // Issuer and subject are the same name, and the key that signs is the certificate's own, so it
    // can only be verified by trusting it directly.
    X509_set_issuer_name(fields, name);
    X509_gmtime_adj(X509_getm_notBefore(fields), -kHourSeconds);
    X509_gmtime_adj(X509_getm_notAfter(fields), kHourSeconds);
    X509_set_pubkey(fields, key);
    // Signing comes last because the signature covers the fields set above; a later change would
    // make it invalid.
    X509_sign(fields, key, EVP_sha256());
    return certificate;
}

/// An HTTPS server on the loopback interface. Nobody has vouched for its certificate, which is made out to `host`.
class SelfSignedServer {
public:
    explicit SelfSignedServer(const char* host) : certificate_(selfSigned(host, key_.get())) {
        setenv("no_proxy", "127.0.0.1", true);
        https_.Get("/", [](auto&, httplib::Response& response) { response.set_content("hello", "text/plain"); });
        // Listening blocks until the server is stopped, so it needs its own thread. The
        // constructor returns only when the server is running, so a test can connect at once.
        listener_ = std::jthread([this] { https_.listen_after_bind(); });
        while (!https_.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~SelfSignedServer() { https_.stop(); }

    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

    void writeCertificate(const std::string& path) const {
        // Freeing the BIO on return closes the file, so the bundle is complete before its path
        // goes to the client.
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), certificate_.get());
    }

private:
    // The order of these members matters. The certificate needs the key, the server needs both,
    // and the port is bound before the thread listens. On destruction the thread is joined first,
    // while the server it uses still exists.
    Key key_{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate_;
    httplib::SSLServer https_{certificate_.get(), key_.get()};
    int port_ = https_.bind_to_any_port("127.0.0.1");
    std::jthread listener_;
};

class TlsTest : public testing::Test {
protected:
    void TearDown() override { HttpClientAdvance::destroyInstance(); }

    void trust(const SelfSignedServer& server) {
        const std::string bundle = dirs.writable() / "bundle.pem";
        server.writeCertificate(bundle);
        client.setSSLVerification(bundle);
    }

    /// The body, or why there is none.
    std::string fetch(const SelfSignedServer& server) {
        std::string outcome;
        const auto note = [&outcome](HttpClientAdvance&, const HttpResponseAdvance& response) {
            outcome = response.succeeded ? asText(response.data) : response.errorText;
        };
        client.send({.type = HttpRequestAdvance::Type::Get, .url = server.url(), .callback = note});
        // The callback writes to a local variable by reference, so the transfer must end and its
        // callback must run before this function returns.
        client.waitForTransfers();
        client.dispatchResponseCallbacks();
        return outcome;
    }

    TempGameDirs dirs{TempGameDirs::Assets::Empty};
    HttpClientAdvance& client = *HttpClientAdvance::getInstance();
};

TEST_F(TlsTest, APeerIsRefusedUntilItsCertificateIsTrusted) {
    const SelfSignedServer server("127.0.0.1");
    EXPECT_THAT(fetch(server), testing::HasSubstr("certificate"));
    trust(server);
    EXPECT_EQ(fetch(server), "hello");
}

TEST_F(TlsTest, ATrustedCertificateOfAnotherHostIsRefused) {
    const SelfSignedServer server("elsewhere.invalid");
    trust(server);
    EXPECT_THAT(fetch(server), testing::HasSubstr("elsewhere.invalid"));
}

TEST_F(TlsTest, NoWebPageIsTakenFromAnUntrustedPeer) {
    const SelfSignedServer server("127.0.0.1");
    engine::PageFetch page(server.url());
    while (!page.poll()) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(page.page(), std::nullopt);
}

}  // namespace
