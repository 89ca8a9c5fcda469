// The operator's console; see docs/operator.md.

#include "platform/backend/App.h"
#include "service/Coupons.h"
#include "service/GameServer.h"
#include "service/Json.h"
#include "service/SharedRecords.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

namespace {

using backend::Store;

// One object serves all subcommands. CLI11 writes into its fields while parsing and the callbacks
// read them by reference, so it has to outlive the parse. The initial values stand for options
// that are not given.
struct Arguments {
    std::string storeFile;
    int tree = 1;
    std::string path, json;
    std::string code;
    service::CouponReward reward;
    std::string uid;
    service::Mail mail;
    std::string host = service::GameServer::kLoopback;
    int port = service::GameServer::kDefaultPort;
};

// The database number becomes the first key of the store path. With N 2, "/contest/rank" and
// "contest/rank" both give "2/contest/rank", and "/" alone gives "2".
std::string storePath(const Arguments& arguments) {
    const std::string inside = arguments.path.substr(arguments.path.starts_with('/') ? 1 : 0);
    // Answered before the validity check, because nothing is left in `inside` once the slash is
    // taken off.
    if (arguments.path == "/") return std::to_string(arguments.tree);
    if (!backend::tree::isValidPath(inside))
        throw std::invalid_argument("a key of the path is empty or holds . $ # [ ] or a control character");
    return backend::tree::join(std::to_string(arguments.tree), inside);
}

// Opens the store for this one command and gives `work` the write transaction that the functions
// of SharedRecords.h ask for.
void change(const Arguments& arguments, const std::function<void(Store&)>& work) {
    Store store(arguments.storeFile);
    store.transact(Store::Access::Write, [&] { work(store); });
}

void get(const Arguments& arguments) {
    // A missing file is reported before the store is opened. The commands that go through change()
    // have no such check and hand the name straight to Store.
    if (!std::filesystem::exists(arguments.storeFile))
        throw std::runtime_error(arguments.storeFile + ": no such file");
    Store store(arguments.storeFile);
    backend::Variant value;
    // Only the read happens inside the transaction. The value is printed afterwards, so a slow
    // terminal or pipe does not hold the transaction open.
    store.transact(Store::Access::Read, [&] { value = store.get(storePath(arguments)); });
    std::cout << service::toJson(value) << '\n';
}

// Path and value are both checked before the store is opened, so bad input does not reach the
// file. JSON null passes the check, since it parses to a present optional that holds a null
// Variant.
void set(const Arguments& arguments) {
    const std::string path = storePath(arguments);
    const auto value = service::parseJson(arguments.json);
    if (!value) throw std::invalid_argument("the value is not JSON (a text needs its double quotes)");
    change(arguments, [&](Store& store) { store.set(path, *value); });
}

void serve(const Arguments& arguments) {
    // Blocked before the server's threads start, so that the signals come to this one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // sigwait needs these signals blocked. Otherwise their default action would end the process
    // without running the server's destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Opened ahead of the server, so that an exception over the file comes before anything
    // listens. It stays open until the function returns and is destroyed after the server, which
    // is declared later.
    const Store checkedAtOnce(arguments.storeFile);
    const service::GameServer server(arguments.storeFile, arguments.host, arguments.port);
    // std::endl flushes, so the address is visible even through a pipe while the next step blocks.
    std::cout << "Serving on " << server.url() << std::endl;
    int received = 0;
    // Sleeps until either signal arrives. Which one it was does not matter: returning destroys the
    // server.
    sigwait(&stopSignals, &received);
}

// The part that "get" and "set" share. Positional arguments are filled in the order they are
// added, so "set" must add JSON after this call to have it follow N and PATH.
CLI::App* addNodeCommand(CLI::App& app, const char* name, const char* description, Arguments& arguments) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("N", arguments.tree, "The database")
        ->required()
        ->check(CLI::Range(1, backend::kTreeCount));
    command->add_option("PATH", arguments.path, "Keys joined by /; / alone is the whole database")
        ->required();
    return command;
}

// CLI11 runs a callback inside parse, once the subcommand's options have been stored. The lambdas
// therefore hold `arguments` by reference; a copy made here would carry only the defaults.
void addCommands(CLI::App& app, Arguments& arguments) {
    addNodeCommand(app, "get", "Print a node as JSON", arguments)->callback([&] { get(arguments); });

    CLI::App* setCommand = addNodeCommand(app, "set", "Replace a node; null deletes it", arguments);
    setCommand->add_option("JSON", arguments.json, "The new value")->required();
    setCommand->callback([&] { set(arguments); });

    CLI::App* coupon = app.add_subcommand("coupon", "Add a coupon that each account can redeem once");
    coupon->add_option("CODE", arguments.code, "What the player types")->required();
    coupon->add_option("TYPE", arguments.reward.type, "The reward type, such as 1002 for gems")->required();
    coupon->add_option("VALUE", arguments.reward.value, "The amount")
        ->required()
        ->check(CLI::NonNegativeNumber);
    coupon->callback([&] {
        change(arguments, [&](Store& store) { service::addCoupon(store, arguments.code, arguments.reward); });
    });

    CLI::App* mail = app.add_subcommand("mail", "Put a gift into a player's mailbox");
    mail->add_option("UID", arguments.uid, "The player's id")->required();
    mail->add_option("TYPE", arguments.mail.rewardType, "The reward type")->required();
    mail->add_option("VALUE", arguments.mail.rewardValue, "The amount")
        ->required()
        ->check(CLI::NonNegativeNumber);
    mail->add_option("TEXT", arguments.mail.text, "The message")->required();
    mail->add_option("--id", arguments.mail.rewardId,
                     "The hero, item or ingredient, for the types that need one");
    mail->callback([&] {
        change(arguments, [&](Store& store) { service::sendMail(store, arguments.uid, arguments.mail); });
    });

    CLI::App* serveCommand = app.add_subcommand("serve", "Run the game server until interrupted");
    serveCommand->add_option("--host", arguments.host, "The address to listen on")->capture_default_str();
    serveCommand->add_option("--port", arguments.port, "0 takes a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, 65535));
    serveCommand->callback([&] { serve(arguments); });
}

} // namespace

int main(int argc, char** argv) {
    try {
        Arguments arguments;
        CLI::App app("Reads and changes a Dish Cart store, also while games are running on it.");
        app.add_option("--store", arguments.storeFile, "The store file")->required();
        // Exactly one subcommand, so a single callback runs for each start of the program.
        app.require_subcommand(1);
        addCommands(app, arguments);
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            return app.exit(error);
        }
        // The command has already run by now, inside parse.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "dishcart-admin: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "dishcart-admin: stopped by an unknown error\n";
    }
    return EXIT_FAILURE;
}
