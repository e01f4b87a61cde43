// A server as the data source: what is said where it cannot be used, and how its schema is made.

#include "tests/support/environment_variable.hpp"
#include "tests/support/sqlite_file.hpp"
#include "tests/unit/family/server_fixture.hpp"

#include "family/business/shop/database_component.hpp"
#include "family/data/copies/database_migration.hpp"
#include "family/data/engine/safe_write.hpp"
#include "family/data/engine/server_connection.hpp"
#include "family/data/rows/insert_row.hpp"
#include "family/data/rows/numbering.hpp"
#include "family/data/sources/data_source.hpp"
#include "family/data/sources/shared_database.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace kova::family::test {

namespace {

const int Newest = NewestVersion(CurrentMigrations());

std::vector<Migration> With(std::vector<std::string> (*statements)(const Dialect&))
{
    std::vector<Migration> steps(CurrentMigrations().begin(), CurrentMigrations().end());
    steps.push_back({Newest + 1, statements});
    return steps;
}

const std::vector<Migration> NextVersion = With([](const Dialect&) {
    return std::vector<std::string>{"alter table usuario add column apelido text not null default ''"};
});

const std::vector<Migration> BrokenVersion = With([](const Dialect&) {
    return std::vector<std::string>{"alter table usuario add column apelido text",
                                    "update tabela_que_nao_existe set x = 1"};
});

/// A server that knows nothing of protected connections.
class PlainServer {
public:
    PlainServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), length) != 0
            || listen(listener_, 4) != 0
            || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no port could be had");
        port_ = ntohs(address.sin_port);
        answering_ = std::thread([this] { Answer(); });
    }
    ~PlainServer()
    {
        shutdown(listener_, SHUT_RDWR);
        answering_.join();
        close(listener_);
    }
    PlainServer(const PlainServer&) = delete;
    PlainServer& operator=(const PlainServer&) = delete;

    std::string Port() const { return std::to_string(port_); }

private:
    void Answer() const
    {
        for (int client = accept(listener_, nullptr, nullptr); client >= 0;
             client = accept(listener_, nullptr, nullptr)) {
            char request[8];
            if (recv(client, request, sizeof request, MSG_WAITALL) == sizeof request)
                send(client, "N", 1, MSG_NOSIGNAL);
            close(client);
        }
    }

    int listener_;
    int port_ = 0;
    std::thread answering_;
};

} // namespace

/// An empty database on the program's own server.
class PostgresqlSource : public testing::Test {
protected:
    static kova::test::PostgresServer& Server() { return kova::test::PostgresServer::Shared(); }
    std::string AddressFor(const std::string& user, const std::string& more = "") const
    {
        return "postgresql://" + user + "@/" + database_.Name() + "?host=" + Server().Folder() + more;
    }

    /// The refusal names the address and holds the words; opening fails with it.
    static void ExpectRefused(const std::string& address, const std::string& words)
    {
        const auto refusal = CheckDataSource(address);
        ASSERT_TRUE(refusal.has_value()) << words;
        EXPECT_NE(refusal->find(address), std::string::npos) << *refusal;
        EXPECT_NE(refusal->find(words), std::string::npos) << *refusal;
        EXPECT_NE(FailureOf([&] { OpenDatabase(address); }).find(words), std::string::npos);
        EXPECT_FALSE(DataSourceExists(address));
    }
    void CreateEmptyShop()
    {
        CreateDatabase(database_.Address(), [](Database& database) {
            Insert(database, UserRow{7, "Carla"});
        });
    }
    MigrationReport Migrate(Migrations migrations)
    {
        return MigrateDatabase(database_.Address(), folder_ / "antes.bak", migrations, {});
    }
    std::vector<std::string> Tables() const
    {
        return database_.Run(
            "select table_name from information_schema.tables where table_schema = 'public'");
    }
    std::string Version() const { return database_.Run("select max(versao) from versao_do_esquema").front(); }

    TemporaryFolder folder_;
    kova::test::PostgresDatabase database_{Server()};
};

TEST_F(PostgresqlSource, WithoutTheTablesOfTheAgendaIsRefused)
{
    ExpectRefused(database_.Address(), "não tem as tabelas da agenda");
}

TEST_F(PostgresqlSource, ThatDoesNotExistOnTheServerIsRefused)
{
    ExpectRefused(Server().AddressOf("nenhuma"), "não existe no servidor");
}

TEST_F(PostgresqlSource, ThatNobodyServesIsRefused)
{
    ExpectRefused("postgresql://postgres@/loja?host=" + folder_.Path().string(), "não pode ser alcançado");
    ExpectRefused("postgresql://postgres@localhost:1/loja", "não pode ser alcançado");
}

TEST_F(PostgresqlSource, OnAServerWithoutAKnownNameIsRefused)
{
    ExpectRefused("postgresql://postgres@servidor.invalid/loja", "não foi encontrado pelo nome");
}

TEST_F(PostgresqlSource, ForAnUnknownUserIsRefused)
{
    ExpectRefused(AddressFor("ninguem"), "não aceita este usuário");
}

TEST_F(PostgresqlSource, WithAPasswordInTheAddressIsRefusedWithoutRepeatingIt)
{
    for (const char* address :
         {"postgresql://carla:segredo@servidor/loja", "postgres://servidor/loja?password=segredo",
          "postgresql://servidor/loja?sslpassword=segredo", "postgresql://carla:segredo@ser vidor:x:/loja"}) {
        const auto refusal = CheckDataSource(address);
        ASSERT_TRUE(refusal.has_value()) << address;
        EXPECT_EQ(refusal->find("segredo"), std::string::npos) << *refusal;
        EXPECT_EQ(FailureOf([&] { CreateDatabase(address, [](Database&) {}); }), *refusal);
    }
    EXPECT_NE(CheckDataSource("postgres://a:b@c/d")->find("~/.pgpass"), std::string::npos);
}

TEST_F(PostgresqlSource, TakesThePasswordFromThePasswordFile)
{
    Server().Run("postgres", "create role com_senha login password 'segredo'");
    const kova::test::EnvironmentVariable file("PGPASSFILE", folder_ / "senhas");
    ExpectRefused(AddressFor("com_senha"), "pede uma senha");
    for (const auto& [password, words] : {std::pair("errada", "não aceitou o usuário ou a senha"),
                                          std::pair("segredo", "tabelas da agenda")}) {
        WriteContent(folder_ / "senhas", std::string("*:*:*:com_senha:") + password + "\n");
        std::filesystem::permissions(folder_ / "senhas", std::filesystem::perms::owner_read);
        ExpectRefused(AddressFor("com_senha"), words);
        std::filesystem::remove(folder_ / "senhas");
    }
    Server().Run("postgres", "drop role com_senha");
}

TEST_F(PostgresqlSource, IsFoundByTheNameOfAService)
{
    CreateEmptyShop();
    WriteContent(folder_ / "servicos",
                 "[loja]\nhost=" + Server().Folder() + "\nuser=postgres\ndbname=" + database_.Name() + "\n");
    const kova::test::EnvironmentVariable file("PGSERVICEFILE", folder_ / "servicos");
    EXPECT_EQ(CheckDataSource("postgresql:///?service=loja"), std::nullopt);
    EXPECT_TRUE(DataSourceExists("postgres:///?service=loja"));
    EXPECT_NE(CheckDataSource("postgresql:///?service=outra"), std::nullopt);
}

TEST_F(PostgresqlSource, ThatCannotProtectTheConnectionIsRefusedWhereThatIsRequired)
{
    const PlainServer server;
    ExpectRefused("postgresql://postgres@127.0.0.1:" + server.Port() + "/loja?sslmode=require", "(TLS)");
}

TEST_F(PostgresqlSource, WithoutAFreeConnectionIsRefused)
{
    Server().Run("postgres", "create role ocupado login connection limit 0");
    ExpectRefused(AddressFor("ocupado"), "já tem todas as conexões");
    Server().Run("postgres", "drop role ocupado");
}

TEST_F(PostgresqlSource, ThatTheUserMayNotReadIsRefused)
{
    CreateEmptyShop();
    Server().Run("postgres", "create role alheio login");
    ExpectRefused(AddressFor("alheio"), "não tem permissão");
    Server().Run("postgres", "drop role alheio");
}

TEST_F(PostgresqlSource, ThatOnlyReadsSaysSo)
{
    CreateEmptyShop();
    const auto database = OpenDatabase(database_.Address());
    database->Session() << "set default_transaction_read_only = on";
    EXPECT_NE(FailureOf([&] {
                  Insert(*database, UserRow{8, "Lia"});
              }).find("só aceita leitura"),
              std::string::npos);
    EXPECT_EQ(database_.Run("select nome from usuario"), std::vector<std::string>{"Carla"});
}

TEST_F(PostgresqlSource, WithTextsOfAnotherEncodingIsRefused)
{
    Server().Run(
        "postgres",
        "create database latina template template0 encoding 'LATIN1' locale_provider libc locale 'C'");
    ExpectRefused(Server().AddressOf("latina"), "UTF-8");
    Server().DropDatabase("latina");
}

TEST_F(PostgresqlSource, OfANewerSchemaIsRefusedUntouched)
{
    CreateEmptyShop();
    database_.Run("insert into versao_do_esquema (versao) values (1000)");
    const auto tables = Tables();
    const auto refusal = CheckDataSource(database_.Address());
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("Atualize o programa"), std::string::npos);
    EXPECT_THROW(OpenDatabase(database_.Address()), Failure);
    EXPECT_EQ(Tables(), tables);
    EXPECT_EQ(Version(), "1000");
}

TEST_F(PostgresqlSource, IsMadeInAnEmptyDatabaseAndNeverOverAnother)
{
    EXPECT_FALSE(DataSourceExists(database_.Address()));
    CreateEmptyShop();
    EXPECT_TRUE(DataSourceExists(database_.Address()));
    EXPECT_EQ(CheckDataSource(database_.Address()), std::nullopt);
    EXPECT_NE(FailureOf([&] { CreateEmptyShop(); }).find("já tem as tabelas"), std::string::npos);
    EXPECT_EQ(database_.Run("select nome from usuario"), std::vector<std::string>{"Carla"});
}

TEST_F(PostgresqlSource, WhoseCreationFailsLeavesNothing)
{
    EXPECT_THROW(
        CreateDatabase(database_.Address(), [](Database&) { throw Failure(FailureNumber::Overflow); }),
        Failure);
    EXPECT_TRUE(Tables().empty());
}

TEST_F(PostgresqlSource, NumbersNewRowsBehindThoseItWasGiven)
{
    CreateEmptyShop();
    const std::string add = "insert into usuario (nome) values ('Lia') returning codigo";
    EXPECT_EQ(database_.Run(add), std::vector<std::string>{"8"});
    EXPECT_EQ(database_.Run(add), std::vector<std::string>{"9"});
    database_.Run("delete from usuario where codigo > 7");
    const auto database = OpenDatabase(database_.Address());
    NumberOn(*database);
    EXPECT_EQ(database_.Run(add), std::vector<std::string>{"10"});
    EXPECT_EQ(database_.Run("insert into especie (nome, nome_de_busca) values ('x', 'x') returning codigo"),
              std::vector<std::string>{"1"});
}

TEST_F(PostgresqlSource, OfAnOlderSchemaIsNotChangedByADesk)
{
    CreateEmptyShop();
    const auto refusal = CheckDataSource(database_.Address(), NextVersion);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("agenda-data migrate"), std::string::npos) << *refusal;
    EXPECT_EQ(FailureOf([&] { OpenDatabase(database_.Address(), NextVersion); }), *refusal);
    EXPECT_EQ(Version(), std::to_string(Newest));
    EXPECT_EQ(CheckDataSource(database_.Address()), std::nullopt);
}

TEST_F(PostgresqlSource, OfAnOlderSchemaIsBroughtUpToDateAfterACopy)
{
    CreateEmptyShop();
    const MigrationReport report = Migrate(NextVersion);
    EXPECT_EQ(Version(), std::to_string(Newest + 1));
    EXPECT_EQ(database_.Run("select nome || apelido from usuario"), std::vector<std::string>{"Carla"});
    EXPECT_EQ(report.before, Newest);
    EXPECT_EQ(report.after, Newest + 1);
    EXPECT_EQ(report.copy, folder_ / "antes.bak");
    EXPECT_EQ(kova::test::SqliteFile(report.copy).Run("select nome from usuario"),
              std::vector<std::string>{"Carla"});
    EXPECT_EQ(Migrate(NextVersion).copy, "");
}

TEST_F(PostgresqlSource, IsCopiedUnderItsNameIntoTheWorkingFolder)
{
    CreateEmptyShop();
    const auto former = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    const std::string file = database_.Name() + ".antes-da-versao-" + std::to_string(Newest + 1);
    WriteContent(folder_ / (file + ".bak"), "nota");
    const MigrationReport report = MigrateDatabase(database_.Address(), {}, NextVersion, {});
    std::filesystem::current_path(former);
    EXPECT_EQ(report.copy, file + "-2.bak");
    EXPECT_EQ(ContentOf(folder_ / (file + ".bak")), "nota");
    EXPECT_TRUE(std::filesystem::exists(folder_ / report.copy));
}

TEST_F(PostgresqlSource, IsNotBroughtUpToDateWhereItCannotBeCopied)
{
    CreateEmptyShop();
    WriteContent(folder_ / "antes.bak", "nota");
    EXPECT_NE(FailureOf([&] { Migrate(NextVersion); }).find("já existe"), std::string::npos);
    EXPECT_EQ(Version(), std::to_string(Newest));
    EXPECT_EQ(ContentOf(folder_ / "antes.bak"), "nota");
}

TEST_F(PostgresqlSource, TakesNoWritesWhileItIsCopiedAndBroughtUpToDate)
{
    CreateEmptyShop();
    const auto desk = OpenDatabase(database_.Address());
    desk->Session() << "set lock_timeout = '30ms'";
    std::string told;
    LongWork work;
    work.progress = [&](long long, long long) {
        told = FailureOf([&] { WriteSafely(*desk, [] { return true; }); });
    };
    MigrateDatabase(database_.Address(), folder_ / "antes.bak", NextVersion, work);
    EXPECT_NE(told.find("Nada foi gravado."), std::string::npos) << told;
}

TEST_F(PostgresqlSource, StaysAsItIsWhereBringingItUpToDateFails)
{
    CreateEmptyShop();
    EXPECT_THROW(Migrate(BrokenVersion), Failure);
    EXPECT_EQ(Version(), std::to_string(Newest));
    EXPECT_EQ(database_.Run("select count(*) from information_schema.columns where table_name = 'usuario'"),
              std::vector<std::string>{"6"});
}

TEST_F(PostgresqlSource, IsBroughtUpToDateOnceByManyProgramsAtOnce)
{
    CreateEmptyShop();
    std::atomic<int> failures = 0;
    {
        std::vector<std::jthread> programs;
        for (int program = 0; program < 6; ++program)
            programs.emplace_back([&, program] {
                const std::string file = folder_ / ("antes" + std::to_string(program) + ".bak");
                failures +=
                    FailureOf([&] { MigrateDatabase(database_.Address(), file, NextVersion, {}); }).empty()
                    ? 0
                    : 1;
            });
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Version(), std::to_string(Newest + 1));
}

TEST_F(PostgresqlSource, IsMadeOnceByManyProgramsAtOnce)
{
    std::atomic<int> made = 0;
    {
        std::vector<std::jthread> programs;
        for (int program = 0; program < 4; ++program)
            programs.emplace_back([&] { made += FailureOf([&] { CreateEmptyShop(); }).empty() ? 1 : 0; });
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(database_.Run("select nome from usuario"), std::vector<std::string>{"Carla"});
}

TEST_F(PostgresqlSource, OpenedForReadingTakesNoWrites)
{
    CreateEmptyShop();
    const auto database = OpenForReading(database_.Address());
    EXPECT_THROW(Insert(*database, UserRow{8, "Lia"}), Failure);
}

TEST_F(PostgresqlSource, IsFoundWhateverSchemasARolePrefers)
{
    CreateEmptyShop();
    database_.Run("create role desviada login in role pg_read_all_data, pg_write_all_data;"
                  " create schema alheio;"
                  " create table alheio.usuario (codigo bigint, nome text, situacao integer default 1);"
                  " create table alheio.contador_de_alteracoes (tabela text, alteracoes bigint);"
                  " insert into alheio.contador_de_alteracoes values ('cliente', 0);"
                  " grant usage on schema alheio to desviada;"
                  " alter role desviada set search_path = alheio");
    const auto database = OpenDatabase(AddressFor("desviada"));
    Insert(*database, UserRow{8, "Lia"});
    EXPECT_EQ(database_.Run("select nome from public.usuario order by codigo"),
              (std::vector<std::string>{"Carla", "Lia"}));
    database_.Run("drop owned by desviada; drop role desviada");
}

TEST_F(PostgresqlSource, CountsItsOwnChangesWhoeverWrites)
{
    CreateEmptyShop();
    const auto counted = [&] {
        return database_
            .Run("select sum(alteracoes) from public.contador_de_alteracoes where tabela in"
                 " ('cliente', 'feriado')")
            .front();
    };
    const std::string before = counted();
    database_.Run("create schema alheio;"
                  " create table alheio.contador_de_alteracoes (tabela text, alteracoes bigint);"
                  " insert into alheio.contador_de_alteracoes values ('cliente', 0);"
                  " set search_path = alheio;"
                  " insert into public.cliente (tipo_de_pessoa, apelido, nome, documento,"
                  " categoria_da_curva_abc, logradouro, numero, complemento, bairro, cidade, uf, cep,"
                  " endereco_completo, endereco_completo_com_cep, tipos_e_canais, nome_de_busca)"
                  " values ('PF', '', 'Zé', '', 'A', '', '', '', '', '', '', '', '', '', '', 'ze');"
                  " insert into public.feriado (nome, dia, mes) values ('Feira', 3, 12)");
    EXPECT_EQ(std::stoi(counted()), std::stoi(before) + 2);
    EXPECT_EQ(database_.Run("select alteracoes from alheio.contador_de_alteracoes").front(), "0");
}

TEST_F(PostgresqlSource, IsFoundInTheOnlySchemaThatHasIt)
{
    CreateEmptyShop();
    database_.Run("alter schema public rename to loja; create schema public");
    EXPECT_EQ(CheckDataSource(database_.Address()), std::nullopt);
    database_.Run("create schema outra; create table outra.versao_do_esquema (versao integer)");
    EXPECT_NE(CheckDataSource(database_.Address()).value_or("").find("não tem as tabelas"),
              std::string::npos);
}

TEST_F(PostgresqlSource, SetsLimitsToWaiting)
{
    CreateEmptyShop();
    const auto database = OpenDatabase(database_.Address());
    const auto setting = [&](const std::string& name) {
        std::string value;
        database->Session() << "show " + name, soci::into(value);
        return value;
    };
    EXPECT_EQ(setting("statement_timeout"), "30s");
    EXPECT_EQ(setting("lock_timeout"), "5s");
    EXPECT_EQ(setting("idle_in_transaction_session_timeout"), "10s");
    EXPECT_EQ(setting("application_name"), "kovaris");
    EXPECT_EQ(setting("client_encoding"), "UTF8");
}

TEST_F(PostgresqlSource, IsMadeAndOpenedByTheDatabaseComponent)
{
    TestHost host(database_.Address());
    DatabaseComponent component(host);
    EXPECT_EQ(component.Get("Existe"), Value(false));
    EXPECT_EQ(component.Call("Verificar"), Value(Integer(1)));
    ASSERT_EQ(component.Call("CriarDemonstracao", {"20/11/2026"}), Value(Integer(0)))
        << component.Get("DescricaoDoErro").ToText();
    EXPECT_EQ(component.Get("Existe"), Value(true));
    ASSERT_EQ(component.Call("Abrir"), Value(Integer(0)));
    EXPECT_EQ(component.Get("NomeFantasia"), Value("Pet Shop Amigo Fiel"));
    component.Call("Fechar");
}

TEST(ServerAddress, GetsWhatItLeavesOpen)
{
    const std::string connection = ConnectionTo("postgresql://carla@servidor/loja?connect_timeout=3");
    EXPECT_TRUE(connection.starts_with("postgresql://carla@servidor/loja?connect_timeout=3&"));
    EXPECT_EQ(connection.find("connect_timeout=10"), std::string::npos);
    EXPECT_NE(connection.find("&tcp_user_timeout=15000"), std::string::npos);
    EXPECT_TRUE(ConnectionTo("postgresql://localhost/loja")
                    .starts_with("postgresql://localhost/loja?application_name=kovaris&"));
}

TEST(ServerAddress, IsToldFromAPath)
{
    EXPECT_TRUE(IsServer("postgresql:///loja"));
    EXPECT_TRUE(IsServer("postgres://servidor/loja"));
    EXPECT_TRUE(IsServer(" PostgreSQL://servidor/loja")) << "it is refused as an address";
    EXPECT_TRUE(IsServer("host=servidor dbname=loja"));
    EXPECT_FALSE(IsServer("./host=servidor"));
    EXPECT_FALSE(IsServer("/dados/postgresql.db"));
    EXPECT_FALSE(IsServer("postgresql.db"));
    EXPECT_FALSE(IsServer(""));
}

TEST(ServerReport, IsToldByItsState)
{
    const auto told = [](const char* state) { return ServerFailure("x", state, "relato").Description(); };
    EXPECT_NE(told("53100").find("disco do servidor está cheio"), std::string::npos);
    EXPECT_NE(told("57014").find("demorou demais"), std::string::npos);
    EXPECT_NE(told("57P01").find("encerrou a conexão"), std::string::npos);
    EXPECT_NE(told("40P01").find("ao mesmo tempo"), std::string::npos);
    EXPECT_NE(told("99999").find("relato"), std::string::npos);
    EXPECT_EQ(ServerFailure("x", "40001", "").GetFault(), Fault::Collision);
    EXPECT_EQ(ServerFailure("x", "57P01", "").GetFault(), Fault::ConnectionLost);
    EXPECT_EQ(ServerFailure("x", "22012", "").GetFault(), Fault::Lasting);
    for (const char* state : {"53100", "53200", "57014"})
        EXPECT_EQ(ServerFailure("x", state, "").GetFault(), Fault::Shortage) << state;
    EXPECT_EQ(ServerFailure("x", "53300", "").GetFault(), Fault::ConnectionLost);
}

} // namespace kova::family::test
