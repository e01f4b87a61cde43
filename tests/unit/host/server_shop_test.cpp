// The application on a shop that lies on a server, from its command line.

#include "tests/support/postgres_server.hpp"
#include "tests/unit/host/program_run.hpp"

#include <gtest/gtest.h>

namespace kova::host::test {

namespace {

/// Without a display the program tells the day and ends.
ProgramResult Open(const std::string& address, const fs::path& home)
{
    return RunKovaris({"--database", address}, home);
}

bool Says(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(ServerShop, IsShownWhereItLiesOnPostgresql)
{
    const TemporaryFolder home;
    const kova::test::PostgresDatabase database(kova::test::PostgresServer::Shared());
    const ProgramResult created =
        RunProgram(BuildFolder() / "agenda-data", {"create", database.Address(), "--company", "Pet Shop Céu"},
                   home.Path());
    ASSERT_EQ(created.status, 0) << created.errors;
    const ProgramResult result = Open(database.Address(), home.Path());
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(Says(result.output, "Agenda de ")) << result.output;
}

TEST(ServerShop, ThatNobodyServesIsToldInClearWords)
{
    const TemporaryFolder home;
    const std::string address = "postgresql://maria@/loja?host=" + home.Path().string();
    const ProgramResult result = Open(address, home.Path());
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_TRUE(Says(result.errors, address)) << result.errors;
    EXPECT_TRUE(Says(result.errors, "O servidor não pode ser alcançado.")) << result.errors;
}

TEST(ServerShop, IsNotOpenedByAPasswordOnTheCommandLine)
{
    const TemporaryFolder home;
    const ProgramResult result = Open("postgresql://maria:segredo@localhost/loja", home.Path());
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_TRUE(Says(result.errors, "contém uma senha")) << result.errors;
    EXPECT_FALSE(Says(result.errors + result.output, "segredo")) << result.errors;
}

} // namespace kova::host::test
