#include "tests/support/data_places.hpp"
#include "tests/unit/family/shop_fixture.hpp"

#include "family/business/appointments/appointment_writes.hpp"
#include "family/data/checks/audit_check.hpp"
#include "family/data/copies/row_copy.hpp"
#include "family/data/engine/server_connection.hpp"
#include "family/data/migrations/current_migrations.hpp"
#include "family/data/selections/customer_selection.hpp"
#include "family/data/sources/data_source.hpp"
#include "system/path_text.hpp"
#include "tools/agenda-data/commands.hpp"

#include <sstream>

namespace kova::family::test {

namespace {

/// A shop with one row of each kind whose texts were folded when accents alone were.
const std::vector<std::string> RowsOfVersion4 = {
    "insert into tipo_de_servico values (4, 'D´Água 1º', 'd´agua 1º', 1)",
    "insert into servico values (2, 'D´Água 1º', 'd´agua 1º', '', 4, 60, 6000, 0, null, 1)",
    "insert into funcionario values (2, 'Bia', 'D´Água 1º', 'd´agua 1º', 1, 1)",
    "insert into especie values (1, 'D´Água 1º', 'd´agua 1º', 1)",
    "insert into raca values (1, 1, 'D´Água 1º', 'd´agua 1º', 1)",
    "insert into cliente (codigo, tipo_de_pessoa, apelido, nome, documento, categoria_da_curva_abc, "
    "logradouro,"
    " numero, complemento, bairro, cidade, uf, cep, endereco_completo, endereco_completo_com_cep, "
    "tipos_e_canais,"
    " nome_de_busca, nomes_de_busca, endereco_de_busca) values (7, 'PF', 'D’Á', 'Inês D’Ávila 1º', '', 'A',"
    " 'Rua 1º de Maio', 'nº 7', '', '', '', '', '', 'Rua 1º de Maio, nº 7', 'Rua 1º de Maio, nº 7', '',"
    " 'ines d’avila 1º', 'd’a\nines d’avila 1º', 'rua 1º de maio, nº 7')",
    "insert into animal values (3, 7, 'D´Água 1º', 'F', 1, 1, '', null, null, 1, 'd´agua 1º')",
    "insert into agendamento (numero, data_inicial, hora_inicial, data_final, hora_final, "
    "tipo_do_agendamento,"
    " nome_do_cliente, nome_do_animal, numero_do_tipo_de_servico, codigo_do_servico, codigo_do_funcionario,"
    " situacao, incluido_em, incluido_por, texto_de_busca) values (5, '2026-11-20', '09:00', '2026-11-20', "
    "'10:00',"
    " 1, 'D’Á', 'Lulu nº 1', 4, 2, 2, 1, '2026-11-01 09:00:00', 'Carla', 'd’a\nlulu nº 1')",
    "insert into agendamento (numero, data_inicial, hora_inicial, data_final, hora_final, "
    "tipo_do_agendamento,"
    " codigo_do_cliente, codigo_do_animal, numero_do_tipo_de_servico, codigo_do_servico, "
    "codigo_do_funcionario,"
    " situacao, incluido_em, incluido_por) values (6, '2026-11-20', '11:00', '2026-11-20', '12:00', 0, 7, 3, "
    "4, 2,"
    " 2, 1, '2026-11-01 09:00:00', 'Carla')",
};

class AgendaData : public testing::Test {
protected:
    int Run(const std::vector<std::string>& words)
    {
        output_.str("");
        error_.str("");
        return data::Run(words, {{2026, 11, 20}, {9, 0, 0}}, output_, error_);
    }

    static const char* AlreadyThere()
    {
        return TestsRunOnServer() ? "já tem as tabelas da agenda" : "já existe";
    }

    /// Brings a shop up to date; the copy of a server goes into the test's folder.
    int Migrate(const std::string& place)
    {
        if (!TestsRunOnServer())
            return Run({"migrate", place});
        return Run({"migrate", place, "--backup",
                    folder_ / "loja.antes-da-versao-" + std::to_string(NewestVersion(CurrentMigrations()))
                        + ".bak"});
    }
    /// What it has told about its copy.
    std::string CopyOfMigration() const
    {
        const std::string mark = "Cópia de antes da atualização: ", said = output_.str();
        const std::size_t at = said.find(mark) + mark.size();
        return said.substr(at, said.find('\n', at) - at);
    }

    /// What was complained of; on a server without the sentence that its desks should have a role.
    std::string WithoutAdviceOnRoles() const
    {
        std::string said = error_.str();
        const std::size_t at = said.find("aviso: no servidor só o dono");
        EXPECT_EQ(at != std::string::npos, TestsRunOnServer()) << said;
        if (at != std::string::npos)
            said.erase(at, said.find('\n', at) + 1 - at);
        return said;
    }

    bool Said(const std::string& words) const { return output_.str().find(words) != std::string::npos; }
    bool Complained(const std::string& words) const { return error_.str().find(words) != std::string::npos; }

    /// Makes the schema of an older version, and rows by statements of its time.
    static void MakeOld(const std::string& place, std::size_t version,
                        const std::vector<std::string>& statements = {})
    {
        const Dialect& dialect = TestsRunOnServer() ? PostgresqlDialect() : SqliteDialect();
        Database database(dialect, TestsRunOnServer() ? ConnectionTo(place) : "dbname=" + place, place);
        family::Migrate(database.Session(), dialect, CurrentMigrations().first(version));
        for (const std::string& statement : statements)
            database.Session() << statement;
    }

    TemporaryFolder folder_;
    kova::test::DataPlaces places_{system::TextOf(folder_.Path())};
    const std::string a_ = places_.Place("a"), b_ = places_.Place("b");
    std::ostringstream output_, error_;
};

} // namespace

TEST_F(AgendaData, MakesAndChecksADemonstration)
{
    EXPECT_EQ(Run({"demo", a_}), 0);
    EXPECT_EQ(Run({"demo", b_, "--date", "20/11/2026"}), 0);
    EXPECT_TRUE(SumTables(*OpenForReading(a_)) == SumTables(*OpenForReading(b_)));
    EXPECT_EQ(Run({"check", a_}), 0);
    EXPECT_TRUE(Said("cliente: 400\n"));
    EXPECT_TRUE(Said("está íntegro"));
    EXPECT_EQ(WithoutAdviceOnRoles(), "");
}

TEST_F(AgendaData, WarnsOfWhatOlderRulesAllowed)
{
    Run({"demo", a_});
    RunUnchecked(a_, "update cliente set cep = '123' where codigo = 5");
    EXPECT_EQ(Run({"check", a_}), 0);
    EXPECT_TRUE(Said("está íntegro"));
    EXPECT_EQ(
        WithoutAdviceOnRoles(),
        "aviso: clientes 5, CEP \"123\": não é um CEP: são oito dígitos.\n"
        "1 aviso: campos que regras mais antigas aceitavam; ficam como estão até que alguém os altere.\n");
}

TEST_F(AgendaData, GeneratesAsManyAsAskedFor)
{
    EXPECT_EQ(Run({"generate", "--customers", "50", a_, "--appointments", "700"}), 0);
    EXPECT_EQ(Run({"check", a_}), 0);
    EXPECT_TRUE(Said("cliente: 50\n"));
    EXPECT_TRUE(Said("agendamento: 700\n"));
}

TEST_F(AgendaData, GeneratesAShopOfFewEmployeesWithItsAudit)
{
    EXPECT_EQ(
        Run({"generate", a_, "--customers", "50", "--appointments", "200", "--employees", "1", "--audit"}),
        0);
    EXPECT_EQ(Run({"check", a_}), 0);
    EXPECT_TRUE(Said("funcionario: 6\n"));
    EXPECT_FALSE(Said("\nauditoria: 0\n"));
    EXPECT_FALSE(Said("elo_da_auditoria: 0\n"));
    EXPECT_EQ(Run({"generate", b_, "--customers", "50", "--appointments", "200", "--employees", "9"}), 0);
    EXPECT_EQ(Run({"check", b_}), 0);
    EXPECT_TRUE(Said("funcionario: 9\n")) << output_.str();
    EXPECT_TRUE(Said("auditoria: 0\n")) << output_.str();
}

TEST_F(AgendaData, NeverReplacesAFile)
{
    WriteContent(folder_ / "a.db", "nota");
    EXPECT_EQ(Run({"demo", folder_ / "a.db"}), 1);
    EXPECT_TRUE(Complained("já existe"));
    EXPECT_EQ(ContentOf(folder_ / "a.db"), "nota");
}

TEST_F(AgendaData, TellsWhatIsWrongWithAFile)
{
    WriteContent(folder_ / "a.db", "nota");
    EXPECT_EQ(Run({"check", folder_ / "a.db"}), 1);
    EXPECT_TRUE(Complained("não é um banco de dados"));
    EXPECT_EQ(Run({"check", folder_ / "b.db"}), 1);
    EXPECT_TRUE(Complained("não existe"));
}

TEST_F(AgendaData, FindsReferencesThatLeadNowhere)
{
    Run({"demo", a_});
    RunUnchecked(a_, "delete from raca where codigo = 1");
    EXPECT_EQ(Run({"check", a_}), 1);
    EXPECT_TRUE(Complained("referências sem registro"));
}

TEST_F(AgendaData, BacksUpAndRestores)
{
    Run({"demo", a_});
    EXPECT_EQ(Run({"backup", a_, folder_ / "copia.bak"}), 0);
    EXPECT_TRUE(Said("cliente: 400\n"));
    EXPECT_TRUE(Said("Cópia feita e conferida: " + folder_ / "copia.bak"));
    EXPECT_TRUE(Complained("Cópia: 100%"));
    EXPECT_EQ(Run({"restore", folder_ / "copia.bak", b_}), 0);
    EXPECT_TRUE(Said("cliente: 400\n"));
    EXPECT_EQ(Run({"check", b_}), 0);
    EXPECT_EQ(Run({"restore", folder_ / "copia.bak", a_}), 1);
    EXPECT_TRUE(Complained(AlreadyThere())) << error_.str();
}

TEST_F(AgendaData, CreatesAShopThatCanBegin)
{
    EXPECT_EQ(Run({"create", a_, "--company", "Pet Shop Céu", "--user", "Antônia"}), 0);
    EXPECT_EQ(Run({"check", a_}), 0);
    for (const char* count :
         {"empresa: 1\n", "usuario: 1\n", "tipo_de_servico: 4\n", "agendamento: 0\n", "expediente: 6\n"})
        EXPECT_TRUE(Said(count)) << output_.str();
    const auto database = OpenForReading(a_);
    std::string company, user, type;
    database->Session() << "select nome_fantasia from empresa", soci::into(company);
    database->Session() << "select nome from usuario where codigo = 1", soci::into(user);
    database->Session() << "select nome from tipo_de_servico where numero = 4", soci::into(type);
    EXPECT_EQ(company + ", " + user + ", " + type, "Pet Shop Céu, Antônia, Banho e tosa");
    EXPECT_EQ(Run({"create", a_, "--company", "Pet Shop Céu"}), 1);
    EXPECT_TRUE(Complained(AlreadyThere())) << error_.str();
}

TEST_F(AgendaData, CreatesNoShopWithoutACompany)
{
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"create", a_}, {"create", a_, "--company", " "}}) {
        EXPECT_EQ(Run(words), 2);
        EXPECT_TRUE(Complained("--company")) << error_.str();
        EXPECT_FALSE(DataSourceExists(a_));
    }
}

TEST_F(AgendaData, CreatesAShopForWhoeverRunsIt)
{
    EXPECT_EQ(Run({"create", a_, "--company", "Pet Shop Céu"}), 0);
    EXPECT_EQ(Run({"check", a_}), 0);
    EXPECT_TRUE(Said("empresa: 1\nusuario: 1\n"));
    EXPECT_TRUE(Said("funcionario: 1\n"));
}

TEST_F(AgendaData, BringsAnOlderShopUpToDate)
{
    MakeOld(a_, 1);
    const std::string newest = std::to_string(NewestVersion(CurrentMigrations()));
    EXPECT_EQ(Migrate(a_), 0);
    EXPECT_TRUE(Said("da versão 1 para a versão " + newest + ".\n")) << output_.str();
    EXPECT_TRUE(Said("Cópia de antes da atualização: ")) << output_.str();
    EXPECT_TRUE(Said(".antes-da-versao-" + newest + ".bak\n")) << output_.str();
    EXPECT_EQ(Run({"migrate", a_}), 0);
    EXPECT_TRUE(Said("já está na versão " + newest)) << output_.str();
}

TEST_F(AgendaData, KeepsAnOlderShopInACopyThatCanBeRestored)
{
    MakeOld(a_, 4, RowsOfVersion4);
    const std::vector<TableSum> before = SumTables(*OpenForReading(a_));
    EXPECT_EQ(Migrate(a_), 0) << error_.str();
    EXPECT_EQ(SumTables(*OpenForReading(CopyOfMigration())), before);
    EXPECT_EQ(StoredVersion(OpenForReading(CopyOfMigration())->Session()), 4);
    EXPECT_EQ(Run({"restore", CopyOfMigration(), folder_ / "volta.db"}), 0) << error_.str();
    std::vector<TableSum> after = SumTables(*OpenForReading(folder_ / "volta.db")), without = before;
    const auto isAudit = [](const TableSum& sum) { return sum.name == "auditoria"; };
    std::erase_if(after, isAudit);
    std::erase_if(without, isAudit);
    EXPECT_EQ(after, without);
    // The line that tells of it gets its link when the shop is brought up to date.
    EXPECT_EQ(Run({"migrate", folder_ / "volta.db"}), 0) << error_.str();
    const auto restored = OpenForReading(folder_ / "volta.db");
    EXPECT_EQ(FindBrokenChain(*restored), std::vector<std::string>{});
    std::string told;
    restored->Session()
        << "select group_concat(operacao) from (select operacao from auditoria order by codigo)",
        soci::into(told);
    EXPECT_EQ(told, "restauracao_de_copia,atualizacao");
}

TEST_F(AgendaData, NamesTheRowsThatAnOlderShopHasAgainstTheRules)
{
    std::vector<std::string> statements = RowsOfVersion4;
    statements.emplace_back("update agendamento set hora_final = '08:00' where numero = 5");
    statements.emplace_back("update animal set porte = 9");
    MakeOld(a_, 4, statements);
    EXPECT_EQ(Migrate(a_), 0);
    EXPECT_TRUE(Complained("Estes registros não seguem as regras e ficaram como estavam")) << error_.str();
    EXPECT_TRUE(Complained("agendamento 5: o término não é posterior ao início.\n")) << error_.str();
    EXPECT_TRUE(Complained("animal 3: o porte não existe.\n")) << error_.str();
    EXPECT_EQ(Run({"check", a_}), 1);
}

TEST_F(AgendaData, GoesOnWithTheChainOfAnOlderShopBehindItsLongerLinks)
{
    std::vector<std::string> statements = {
        "insert into auditoria (momento, usuario, posto, tabela, chave, operacao, depois) values"
        " ('2026-11-20 09:04:05', '7 - José', 'BALCÃO', 'cliente', 10, 'inclusao', '{\"nome\":\"Zé\"}')"};
    // A server makes its own.
    if (!TestsRunOnServer())
        statements.emplace_back("insert into elo_da_auditoria values (1, 1, '0123456789abcdef',"
                                " 'sijuOd5T3AruaPqdtErIYBIH/+W9iGvcep/6CGcnexo')");
    MakeOld(a_, 11, statements);
    EXPECT_EQ(Run({"check", a_}), 0) << error_.str();
    EXPECT_EQ(Migrate(a_), 0) << error_.str();
    EXPECT_EQ(Run({"check", a_}), 0) << error_.str();
    std::string letters;
    OpenForReading(a_)->Session()
        << "select cast(min(length(elo)) as text) || ' ' || cast(max(length(elo)) as text)"
           " from elo_da_auditoria",
        soci::into(letters);
    EXPECT_EQ(letters, "22 43");
    RunUnchecked(a_, "update auditoria set depois = '{\"nome\":\"Bia\"}' where codigo = 1");
    EXPECT_EQ(Run({"check", a_}), 1);
    EXPECT_TRUE(Complained("auditoria 1: a linha foi alterada depois de gravada.")) << error_.str();
}

TEST_F(AgendaData, TakesAPlaceForTheCopyOfAServerAlone)
{
    MakeOld(a_, 4);
    EXPECT_EQ(Run({"migrate", a_, "--backup", folder_ / "antes.bak"}), TestsRunOnServer() ? 0 : 2);
    EXPECT_EQ(std::filesystem::exists(system::PathOf(folder_ / "antes.bak")), TestsRunOnServer());
    EXPECT_TRUE(TestsRunOnServer() || Complained("--backup é só para um servidor")) << error_.str();
}

TEST_F(AgendaData, FoldsTheTextsOfAnOlderShopAnew)
{
    const auto folded = [this](const std::string& column, const std::string& table) {
        std::string text;
        OpenForReading(a_)->Session() << "select " + column + " from " + table, soci::into(text);
        return text;
    };
    MakeOld(a_, 4, RowsOfVersion4);
    EXPECT_EQ(Run({"check", a_}), 0) << error_.str();
    EXPECT_EQ(folded("nome_de_busca", "cliente"), "ines d’avila 1º");

    EXPECT_EQ(Migrate(a_), 0) << error_.str();
    for (const char* table : {"tipo_de_servico", "servico", "funcionario", "especie", "raca", "animal"})
        EXPECT_EQ(folded("nome_de_busca", table), "d'agua 1o") << table;
    EXPECT_EQ(folded("nome_de_busca", "cliente"), "ines d'avila 1o");
    EXPECT_EQ(folded("nomes_de_busca", "cliente"), "d'a\nines d'avila 1o");
    EXPECT_EQ(folded("endereco_de_busca", "cliente"), "rua 1o de maio, no 7");
    EXPECT_EQ(folded("texto_de_busca", "agendamento where numero = 5"), "d'a\nlulu no 1");
    EXPECT_EQ(folded("texto_de_busca", "agendamento where numero = 6"), "");
    EXPECT_EQ(SelectCustomers(*OpenDatabase(a_), {"d´ávila", "", 0, "nº 7"}).size(), 1U);
    EXPECT_EQ(Run({"check", a_}), 0) << error_.str();
}

TEST_F(AgendaData, CopiesAShop)
{
    Run({"demo", a_});
    EXPECT_EQ(Run({"copy", a_, b_}), 0);
    EXPECT_TRUE(Said("agendamento: "));
    EXPECT_TRUE(Complained("Cópia: 100%"));
    EXPECT_EQ(Run({"check", b_}), 0);
    EXPECT_TRUE(Said("cliente: 400\n"));
}

TEST_F(AgendaData, ChainsTheAuditOfAnOlderShop)
{
    std::vector<std::string> statements;
    for (int line = 1; line <= 3; ++line)
        statements.emplace_back(
            "insert into auditoria (momento, usuario, tabela, chave, operacao, antes, depois)"
            " values ('2026-11-01 09:00:00', '1 - Zé', 'cliente', 7, 'alteracao', '', '{}')");
    // As the codes of a server may come: not in the order of the rows.
    statements.emplace_back("update auditoria set codigo = 9 where codigo = 1");
    MakeOld(a_, 8, statements);
    EXPECT_EQ(Migrate(a_), 0) << error_.str();
    EXPECT_EQ(Run({"check", a_}), 0) << error_.str();
    EXPECT_TRUE(Said("elo_da_auditoria: 4\n")) << output_.str();
    RunUnchecked(a_, "update auditoria set antes = null where codigo = 3");
    EXPECT_EQ(Run({"check", a_}), 1);
    EXPECT_TRUE(Complained("auditoria 3: a linha foi alterada depois de gravada.\n")) << error_.str();
    EXPECT_EQ(Run({"backup", a_, folder_ / "copia.bak"}), 0);
    EXPECT_EQ(Run({"check", folder_ / "copia.bak"}), 1);
    EXPECT_TRUE(Complained("auditoria 3: a linha foi alterada depois de gravada.\n")) << error_.str();
}

TEST_F(AgendaData, FindsRowsThatBreakARule)
{
    Run({"demo", a_});
    LiftRulesOf(a_);
    OpenDatabase(a_)->Session() << "update agendamento set hora_final = hora_inicial where numero = 12";
    EXPECT_EQ(Run({"check", a_}), 1);
    EXPECT_EQ(WithoutAdviceOnRoles(), "agendamento 12: o término não é posterior ao início.\n");
    EXPECT_FALSE(Said("íntegro"));
}

TEST_F(AgendaData, TellsTheHistoryOfAnAppointmentAndRestoresIt)
{
    const std::string file = a_;
    Run({"demo", file});
    int key = 0;
    OpenDatabase(file)->Session() << "select min(numero) from agendamento where situacao = 1",
        soci::into(key);
    AppointmentInput booked;
    booked.number = key;
    const std::string number = std::to_string(key);
    EXPECT_EQ(Run({"history", file, number}), 1);
    EXPECT_TRUE(Complained("não conhece o agendamento " + number));
    ASSERT_TRUE(
        DeleteAppointment(*OpenDatabase(file), booked, {"7", "Lia", "2026-11-20 10:11:12", "BALCAO-1"})
            .IsDone());
    EXPECT_EQ(Run({"undelete", file, number, "--user", "João Antônio"}), 0);
    EXPECT_TRUE(Said("Agendamento restaurado: " + number + "\n"));
    EXPECT_EQ(Run({"undelete", file, number}), 1);
    EXPECT_TRUE(Complained("agendamento " + number + ": "));
    EXPECT_EQ(Run({"history", file, number}), 0);
    EXPECT_TRUE(Said("20/11/2026 10:11:12  Exclusão por 7 - Lia no posto BALCAO-1\n")) << output_.str();
    EXPECT_TRUE(Said("20/11/2026 09:00:00  Restauração por 0 - João Antônio")) << output_.str();
    EXPECT_TRUE(Said(" -> (vazio)\n")) << output_.str();
    EXPECT_TRUE(Said(": (vazio) -> ")) << output_.str();
    EXPECT_EQ(Run({"check", file}), 0);
}

TEST_F(AgendaData, TellsHowAnOlderShopIsBroughtUpToDate)
{
    MakeOld(a_, 1);
    WriteContent(folder_ / "tipos.csv", "Nome\nBanho\n");
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"history", a_, "3"},
                                               {"export", a_, "tipos", folder_ / "saida.csv"},
                                               {"import", a_, "tipos", folder_ / "tipos.csv", "--dry-run"},
                                               {"copy", a_, b_}}) {
        EXPECT_EQ(Run(words), 1);
        EXPECT_TRUE(Complained("agenda-data migrate")) << words[0] << error_.str();
    }
}

TEST_F(AgendaData, RepeatsNoPasswordOfAnAddress)
{
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"check", "postgresql://carla:segredo@servidor/loja"},
                                               {"check", "host=servidor password=segredo"},
                                               {"check", a_, "postgresql://carla:segredo@servidor/loja"},
                                               {"copy", a_, "Postgresql://servidor/loja?password=segredo"},
                                               {"postgresql://carla:segredo@servidor/loja"}}) {
        EXPECT_NE(Run(words), 0);
        EXPECT_FALSE(Complained("segredo")) << error_.str();
        EXPECT_EQ(output_.str(), "");
    }
}

TEST_F(AgendaData, RefusesAWrongCommandLine)
{
    const std::string file = folder_ / "a.db";
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{},
                                               {"apagar", file},
                                               {"demo"},
                                               {"demo", file, file},
                                               {"demo", file, "--date"},
                                               {"demo", file, "--date", "31/02/2026"},
                                               {"demo", file, "--customers", "5"},
                                               {"generate", file, "--customers", "0"},
                                               {"generate", file, "--appointments", "12x"},
                                               {"check", file, "--date", "20/11/2026"},
                                               {"backup", file},
                                               {"restore", file},
                                               {"copy", file},
                                               {"create", file, "--company"},
                                               {"history", file},
                                               {"history", file, "x"},
                                               {"undelete", file, "0"},
                                               {"undo-import"},
                                               {"undo-import", file, "--import", "0"},
                                               {"undo-import", file, "--list", "--keep-changed"},
                                               {"server-roles", file},
                                               {"server-roles", "--role", "postos"},
                                               {"migrate"}}) {
        EXPECT_EQ(Run(words), 2);
        EXPECT_TRUE(Complained(" --help")) << error_.str();
        EXPECT_EQ(output_.str(), "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

TEST_F(AgendaData, ExplainsItself)
{
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_TRUE(Said("Uso:"));
    EXPECT_TRUE(Said("postgresql://usuario@servidor/loja"));
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_TRUE(Said("agenda-data "));
}

TEST_F(AgendaData, ExplainsEachOfItsCommands)
{
    Run({"--help"});
    const std::string all = output_.str();
    for (const char* command :
         {"create", "demo", "generate", "migrate", "check", "import", "undo-import", "export", "backup",
          "restore", "copy", "history", "undelete", "person", "forget", "server-roles", "reset-password"}) {
        EXPECT_NE(all.find(std::string("\n  ") + command + " "), std::string::npos) << command;
        EXPECT_EQ(Run({command, "--help"}), 0);
        EXPECT_TRUE(Said("Uso: agenda-data " + std::string(command) + " ")) << output_.str();
        EXPECT_EQ(error_.str(), "");
    }
    Run({"import", "--help"});
    EXPECT_TRUE(Said("BANCO CADASTRO ARQUIVO\n")) << output_.str();
    EXPECT_TRUE(Said("--dry-run"));
    EXPECT_TRUE(Said("--encoding utf-8|latin-1"));
}

TEST_F(AgendaData, TakesValuesBehindAnEqualsSignAndOperandsBehindTwoDashes)
{
    EXPECT_EQ(Run({"create", "--company=Pet Shop Céu", "--", a_}), 0) << error_.str();
    std::string company;
    OpenForReading(a_)->Session() << "select nome_fantasia from empresa", soci::into(company);
    EXPECT_EQ(company, "Pet Shop Céu");
}

} // namespace kova::family::test
