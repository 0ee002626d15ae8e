/*
 * Runs the HTTP client against a small server inside the test process and checks what reaches the
 * response handlers, on which thread, and when objects are freed. A request is sent, a worker
 * carries it out, and the finished response waits until dispatchResponses, or the director's main
 * loop for the shared client, hands it to the receiver. Requests, receivers and responses are
 * reference counted, so a test gives up its own reference after sending and the client's
 * references keep the objects alive. Waiting always has a time limit, so a lost response fails a
 * test instead of hanging it.
 */
#include "engine/io/httpclient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/director.h"
#include "support/http_peer.h"
#include "support/temp_folder.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

// An upper limit for waiting, not a delay: the waits end as soon as their condition holds.
constexpr std::chrono::seconds kPatience(20);

// A handler's object: keeps what it was handed and counts its own destruction.
class Receiver : public engine::Ref {
public:
    // The counter is optional. It is atomic because the last reference may be dropped on a thread
    // other than the one reading it.
    explicit Receiver(std::atomic<int>* deaths = nullptr) : deaths_(deaths) {}
    ~Receiver() override {
        if (deaths_) ++*deaths_;
    }

    // Takes what the tests need out of the response during the call, so that they need not touch
    // the response after its delivery.
    void onResponse(HttpClient* sender, HttpResponse* response) {
        ++calls;
        this->sender = sender;
        // Records the calling thread, which the tests compare with their own to prove that
        // handlers do not run on the worker.
        thread = std::this_thread::get_id();
        tag = response->getRequest()->getTag();
        success = response->isSuccess();
        status = response->getStatusCode();
        body = response->getBody();
        header = response->getHeaderText();
        error = response->getErrorText();
        tags.push_back(tag);
    }

    int calls = 0;
    HttpClient* sender = nullptr;
    std::thread::id thread;
    std::string tag;
    bool success = false;
    // No expected status is -1, so a handler that never ran cannot be mistaken for a failed
    // exchange, which reports 0.
    long status = -1;
    std::string body, header, error;
    std::vector<std::string> tags;

private:
    std::atomic<int>* deaths_;
};

// A pointer to a member of a derived class does not convert to a base class's by itself, hence the
// cast. The call is valid only if the target really is a Receiver.
const engine::SelHttpResponse kOnResponse =
    static_cast<engine::SelHttpResponse>(&Receiver::onResponse);

// A request whose destruction can be observed.
class CountedRequest : public HttpRequest {
public:
    explicit CountedRequest(std::atomic<int>* deaths) : deaths_(deaths) {}
    // Counts on whichever thread drops the last reference, which is why the counter is atomic.
    ~CountedRequest() override { ++*deaths_; }

private:
    std::atomic<int>* deaths_;
};

// The caller owns the returned reference and must release it after sending. A null receiver leaves
// the request without a handler.
HttpRequest* newRequest(HttpRequest::Type type, const std::string& url, Receiver* receiver,
                        const std::string& tag = "") {
    auto* request = new HttpRequest();
    request->setRequestType(type);
    request->setUrl(url);
    request->setTag(tag);
    if (receiver) request->setResponseCallback(receiver, kOnResponse);
    return request;
}

bool waitUntil(const std::function<bool()>& done) {
    // The steady clock does not jump when the system time is changed, so the limit holds.
    auto limit = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(peer_.ok()); }
    // Drops the fixture's own reference; a request that still names the receiver holds another
    // one.
    void TearDown() override { receiver_->release(); }

    // Sends, waits for the response and delivers it as the main loop would.
    void exchange(HttpRequest* request) {
        ASSERT_TRUE(client_.send(request));
        // Releasing right after the send is correct because the client keeps its own reference
        // while the request is under way.
        request->release();
        ASSERT_TRUE(client_.waitForResponses(1, kPatience));
        EXPECT_EQ(client_.dispatchResponses(), 1u);
        // Expects exactly one call in total, so a test that uses this helper in a loop has to
        // reset the counter before each round.
        EXPECT_EQ(receiver_->calls, 1);
    }

    testsupport::HttpPeer peer_;
    HttpClient client_;
    Receiver* receiver_ = new Receiver();
};

TEST_F(HttpClientTest, GetDeliversStatusBodyHeaderTextAndTag) {
    // The length 9 keeps the zero byte in the middle, so a body cut at the first zero would be
    // noticed.
    std::string bytes("zone\0list", 9);
    peer_.put("config/zonelist.xml", bytes);
    exchange(newRequest(HttpRequest::Type::Get, peer_.url("/files/config/zonelist.xml"), receiver_,
                        "zoneList"));
    EXPECT_TRUE(receiver_->success);
    EXPECT_EQ(receiver_->status, 200);
    EXPECT_EQ(receiver_->body, bytes);
    EXPECT_EQ(receiver_->tag, "zoneList");
    EXPECT_EQ(receiver_->sender, &client_);
    // Searching backwards from position 0 can only match at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(receiver_->header.rfind("HTTP/1.1 200", 0), 0u) << receiver_->header;
    EXPECT_NE(receiver_->header.find("Content-Length: 9\r\n"), std::string::npos);
    EXPECT_EQ(receiver_->error, "");
}

TEST_F(HttpClientTest, PostSendsItsBodyAndHeaders) {
    HttpRequest* request = newRequest(HttpRequest::Type::Post, peer_.url("/echo"), receiver_);
    // The 28 characters of text and three raw bytes make 31. The zero byte among them shows that
    // the body is sent by length and not as a C string.
    std::string body("key=statistics&value=3&uuid=\x01\x00\xff", 31);
    request->setRequestData(body);
    request->setHeaders({"X-Kesra: yes", "Content-Type: application/octet-stream"});
    exchange(request);
    EXPECT_TRUE(receiver_->success);
    EXPECT_EQ(receiver_->status, 200);
    EXPECT_EQ(receiver_->body, body);
    // The server returns request headers with "X-Echo-" in front, which proves that the custom
    // header arrived.
    EXPECT_NE(receiver_->header.find("X-Echo-X-Kesra: yes"), std::string::npos)
        << receiver_->header;
    EXPECT_NE(peer_.requests().find("POST /echo"), std::string::npos);
}

TEST_F(HttpClientTest, ALargePostGetsNoInterimResponseInItsHeaderText) {
    HttpRequest* request = newRequest(HttpRequest::Type::Post, peer_.url("/echo"), receiver_);
    // For a large body, HTTP lets a client ask first and wait for an interim "100 Continue"
    // answer. Such an answer must not show up in the header text handed to the handler.
    request->setRequestData(std::string(200000, 'p'));
    exchange(request);
    EXPECT_EQ(receiver_->body.size(), 200000u);
    EXPECT_EQ(receiver_->header.find("100 Continue"), std::string::npos) << receiver_->header;
}

TEST_F(HttpClientTest, A404IsACompletedExchangeWithItsStatus) {
    exchange(newRequest(HttpRequest::Type::Get, peer_.url("/files/missing.xml"), receiver_));
    // Success means that the exchange was completed, not that the server had the file; the handler
    // has to look at the status for that.
    EXPECT_TRUE(receiver_->success);
    EXPECT_EQ(receiver_->status, 404);
    EXPECT_EQ(receiver_->body, "not found");
}

TEST_F(HttpClientTest, ARedirectIsHandedOverNotFollowed) {
    peer_.put("config/qar.xml", "<qar/>");
    exchange(newRequest(HttpRequest::Type::Get, peer_.url("/redirect/config/qar.xml"), receiver_));
    EXPECT_TRUE(receiver_->success);
    EXPECT_EQ(receiver_->status, 302);
    EXPECT_NE(receiver_->header.find("Location: /files/config/qar.xml"), std::string::npos);
    // The server saw no request for the redirect's target, so the client did not follow it behind
    // the handler's back.
    EXPECT_EQ(peer_.requests().find("GET /files/"), std::string::npos);
}

TEST_F(HttpClientTest, AServerThatStallsRunsIntoTheTimeOut) {
    peer_.put("late", "too late");
    HttpRequest* request =
        newRequest(HttpRequest::Type::Get, peer_.url("/slow/5000/late"), receiver_);
    // The time-out of 0.3 seconds runs out long before the stalled answer comes.
    request->setTimeout(0.3f);
    exchange(request);
    EXPECT_FALSE(receiver_->success);
    // No complete answer came, so the status is 0 and the body empty; only the error text tells
    // the reason.
    EXPECT_EQ(receiver_->status, 0);
    EXPECT_EQ(receiver_->body, "");
    // The first letter is left out so that both "Timed out" and "timed out" match. The connect
    // test below does the same with "onnect".
    EXPECT_NE(receiver_->error.find("imed out"), std::string::npos) << receiver_->error;
}

TEST_F(HttpClientTest, AConnectionThatIsNeverAcceptedRunsIntoTheConnectTimeOut) {
    // A listener whose backlog is full: the kernel drops further connection attempts, so the
    // client waits for a connection that never comes.
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    // The port stays 0, so the system picks a free one, and getsockname reads it back for the
    // address below.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // This connection is never accepted and fills the listener's queue, so it has to be made
    // before the client tries.
    int filler = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    HttpRequest* request = newRequest(HttpRequest::Type::Get, url, receiver_);
    // Only the time for connecting is shortened; the time-out of the whole request is left as it
    // was.
    request->setConnectTimeout(0.3f);
    exchange(request);
    EXPECT_FALSE(receiver_->success);
    EXPECT_EQ(receiver_->status, 0);
    EXPECT_NE(receiver_->error.find("onnect"), std::string::npos) << receiver_->error;
    // The sockets stay open until the exchange is over; closing the listener earlier would turn
    // the wait into a refused connection.
    close(filler);
    close(listener);
}

TEST_F(HttpClientTest, TheResponseIsDeliveredOnlyByTheDeliveryStep) {
    peer_.put("a", "A");
    HttpRequest* request = newRequest(HttpRequest::Type::Get, peer_.url("/files/a"), receiver_);
    ASSERT_TRUE(client_.send(request));
    request->release();
    ASSERT_TRUE(client_.waitForResponses(1, kPatience));
    EXPECT_EQ(client_.readyResponseCount(), 1u);
    EXPECT_EQ(receiver_->calls, 0) << "a response must wait for the game thread's step";
    EXPECT_EQ(client_.dispatchResponses(), 1u);
    EXPECT_EQ(receiver_->calls, 1);
    EXPECT_EQ(receiver_->thread, std::this_thread::get_id());
    // A delivered response leaves the queue, so a second step finds nothing and the handler is not
    // called again.
    EXPECT_EQ(client_.dispatchResponses(), 0u);
    EXPECT_EQ(receiver_->calls, 1);
}

TEST_F(HttpClientTest, ARequestSentFromAnotherThreadIsAnsweredOnTheGameThread) {
    peer_.put("b", "B");
    std::thread sender([&] {
        HttpRequest* request =
            newRequest(HttpRequest::Type::Get, peer_.url("/files/b"), receiver_, "fromWorker");
        EXPECT_TRUE(client_.send(request));
        request->release();
    });
    // Joining first makes sure that the request has been sent and the thread's reference released
    // before the test waits for the answer.
    sender.join();
    ASSERT_TRUE(client_.waitForResponses(1, kPatience));
    EXPECT_EQ(client_.dispatchResponses(), 1u);
    EXPECT_EQ(receiver_->calls, 1);
    EXPECT_EQ(receiver_->tag, "fromWorker");
    EXPECT_EQ(receiver_->body, "B");
    EXPECT_EQ(receiver_->thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, TheHandlersObjectLivesUntilItsResponseIsDelivered) {
    peer_.put("c", "C");
    std::atomic<int> deaths{0};
    auto* target = new Receiver(&deaths);
    HttpRequest* request = newRequest(HttpRequest::Type::Get, peer_.url("/files/c"), target);
    ASSERT_TRUE(client_.send(request));
    request->release();
    target->release();  // the game lets go of the object; only the request holds it now
    ASSERT_TRUE(client_.waitForResponses(1, kPatience));
    EXPECT_EQ(deaths, 0);
    // The one remaining reference is the request's, so the object lives through the exchange
    // although the test has let go of it.
    EXPECT_EQ(target->getReferenceCount(), 1u);
    EXPECT_EQ(target->calls, 0);
    // The handler runs on the living object; the object goes with the delivered response.
    EXPECT_EQ(client_.dispatchResponses(), 1u);
    EXPECT_EQ(deaths, 1);
}

TEST_F(HttpClientTest, ARequestWithoutAHandlerIsSentAndDroppedByTheWorker) {
    std::atomic<int> deaths{0};
    auto* request = new CountedRequest(&deaths);
    request->setRequestType(HttpRequest::Type::Post);
    request->setUrl(peer_.url("/echo"));
    request->setRequestData("key=statistics&value=5");
    ASSERT_TRUE(client_.send(request));
    request->release();
    // Without a handler no response is queued, so waitForResponses has nothing to wait for. The
    // destruction of the request is the sign that the worker is done with it.
    ASSERT_TRUE(waitUntil([&] { return deaths == 1; }));
    EXPECT_NE(peer_.requests().find("POST /echo"), std::string::npos);
    EXPECT_EQ(client_.readyResponseCount(), 0u);
    EXPECT_EQ(client_.dispatchResponses(), 0u);
}

TEST_F(HttpClientTest, SeveralRequestsInFlightAreEachDeliveredOnce) {
    const int kCount = 6;
    for (int i = 0; i < kCount; ++i) {
        peer_.put("f" + std::to_string(i), std::to_string(i));
        HttpRequest* request =
            newRequest(HttpRequest::Type::Get, peer_.url("/files/f" + std::to_string(i)), receiver_,
                       std::to_string(i));
        ASSERT_TRUE(client_.send(request));
        request->release();
    }
    ASSERT_TRUE(client_.waitForResponses(kCount, kPatience));
    // One step delivers the whole queue, not one response per call.
    EXPECT_EQ(client_.dispatchResponses(), static_cast<std::size_t>(kCount));
    std::vector<std::string> tags = receiver_->tags;
    // The responses may finish in another order than they were sent, so the tags are sorted before
    // they are compared.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

TEST_F(HttpClientTest, RequestsWithoutAnAddressOrForAnotherSchemeAreRefused) {
    EXPECT_FALSE(client_.send(nullptr));
    HttpRequest* empty = newRequest(HttpRequest::Type::Get, "", receiver_);
    // An empty address is refused by send itself, so no response follows. An address with another
    // scheme is accepted by send and fails later, through the handler.
    EXPECT_FALSE(client_.send(empty));
    empty->release();
    exchange(newRequest(HttpRequest::Type::Get, "file:///etc/hostname", receiver_));
    EXPECT_FALSE(receiver_->success);
    EXPECT_NE(receiver_->error, "");
}

// Only http and https are fetched: a real file at a "file:" address is never read, and the
// other schemes never reach the loopback server listening at their address.
TEST_F(HttpClientTest, AddressesOfOtherSchemesAreRefusedWithALogLine) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(folder.ok());
    for (const std::string& url :
         peer_.otherSchemes(folder.put("secret.txt", "must not be read"))) {
        // The same receiver serves each address, and exchange expects its count to be exactly 1.
        receiver_->calls = 0;
        // The capture has to start before the request is sent, as the line may be written at any
        // time during the exchange.
        testing::internal::CaptureStdout();
        exchange(newRequest(HttpRequest::Type::Get, url, receiver_));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(receiver_->success) << url;
        EXPECT_EQ(receiver_->body, "") << url;
        EXPECT_NE(log.find(peer_.refusal(url)), std::string::npos) << log;
    }
    // Any request that reached the server, whatever its scheme, would have left a trace in this
    // text.
    EXPECT_EQ(peer_.requests(), "");
}

TEST_F(HttpClientTest, DestroyingTheClientDropsRequestsInFlightWithoutCallingTheirHandlers) {
    peer_.put("slow", "S");
    std::atomic<int> deaths{0};
    auto* target = new Receiver(&deaths);
    {
        // The client lives only inside this block, so its destructor runs while the server is
        // still holding back the answer.
        HttpClient client;
        HttpRequest* request =
            newRequest(HttpRequest::Type::Get, peer_.url("/slow/10000/slow"), target);
        ASSERT_TRUE(client.send(request));
        request->release();
        // Waits until the server has seen the request; otherwise the client might be destroyed
        // before the request was really in flight.
        ASSERT_TRUE(
            waitUntil([&] { return peer_.requests().find("/slow/") != std::string::npos; }));
    }
    // Only the test's own reference is left: the client let go of the request and its object.
    EXPECT_EQ(target->calls, 0);
    // The request held a second reference to the target, so a count of 1 shows that the request
    // was freed too.
    EXPECT_EQ(target->getReferenceCount(), 1u);
    target->release();
    EXPECT_EQ(deaths, 1);
}

TEST(HttpClientInstance, TheMainLoopDeliversTheSharedClientsResponses) {
    testsupport::HttpPeer peer;
    ASSERT_TRUE(peer.ok());
    peer.put("a", "A");
    auto* receiver = new Receiver();
    HttpClient* client = HttpClient::getInstance();
    HttpRequest* request = newRequest(HttpRequest::Type::Get, peer.url("/files/a"), receiver);
    ASSERT_TRUE(client->send(request));
    request->release();
    ASSERT_TRUE(client->waitForResponses(1, kPatience));
    EXPECT_EQ(receiver->calls, 0);
    // One turn of the main loop takes the place of an explicit dispatchResponses call.
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->body, "A");
    // The shared client outlives a single test, so it is destroyed here to leave no state for the
    // next one.
    HttpClient::destroyInstance();
    receiver->release();
}

TEST(HttpClientInstance, TheSharedClientIsMadeOnceAndCanBeDestroyed) {
    HttpClient* first = HttpClient::getInstance();
    EXPECT_EQ(HttpClient::getInstance(), first);
    HttpClient::destroyInstance();
    HttpClient::destroyInstance();  // a second time does nothing
    // Asking again after the destruction makes a new client. Its address is not compared with the
    // first, since the memory may be used again.
    EXPECT_NE(HttpClient::getInstance(), nullptr);
    HttpClient::destroyInstance();
}

}  // namespace
