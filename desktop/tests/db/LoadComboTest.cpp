/*
 * Checks how LoadCombo::CarregaComboBox fills a combo box from the database. The combo's object
 * name picks the list, and the caller may add a WHERE clause and a variant. The fixture supplies
 * the error writer and the log folder, and its helpers turn the combo into "text=code" strings and
 * the day's log into text. Besides the entries, the cases look at the selection, the Click signal,
 * the log and whether the caller's connection is still open.
 */
#include "BancoComCatalogo.h"

#include "CaixaMensagemRoteirizada.h"
#include "CaixaQueAnota.h"
#include "Caminhos.h"
#include "ComboBox.h"
#include "Connection.h"
#include "Cp1252.h"
#include "GravadorDeLogDeErros.h"
#include "LoadCombo.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

namespace {

class LoadComboTest : public BancoComCatalogo {
protected:
    void SetUp() override
    {
        BancoComCatalogo::SetUp();
        // After a skip in the base class there is nothing to prepare, and the return there does
        // not end this function.
        if (IsSkipped())
            return;
        QDir().mkpath(Caminhos::pastaPrograma() + QStringLiteral("/LogErros"));
    }

    void carregar(ComboBox& combo, const QString& condicao = {})
    {
        // Passes no variant, so the default of LoadCombo applies; the case that needs one calls
        // LoadCombo itself.
        LoadCombo::CarregaComboBox(sistema, gravador, combo, condicao);
    }

    QString log() const
    {
        QFile f(gravador.ArquivoDoDia());
        // A file that cannot be opened gives an empty string. The cases that expect silence rely
        // on this, as there may be no file for the day when nothing was logged. The bytes are
        // decoded from code page 1252, so accented messages can be compared.
        return f.open(QIODevice::ReadOnly) ? Cp1252::decodificar(f.readAll()) : QString();
    }

    static QStringList itens(const ComboBox& combo)
    {
        QStringList r;
        // The code is joined to the text so that one comparison covers names, codes and their
        // order.
        for (int i = 0; i < combo.ListCount(); ++i)
            r << QStringLiteral("%1=%2").arg(combo.List(i), QString::number(combo.ItemData(i)));
        return r;
    }

    GravadorDeLogDeErros gravador{Programa::Retaguarda, QStringLiteral("Vexo - Teste"), QStringLiteral("Teste")};
};

// The list is chosen by the start of its name in any case; the first entry
// is selected and the list's Click comes once.
TEST_F(LoadComboTest, LinhasDaoSelecioneECodigosComAPrimeiraEscolhida)
{
    executar(QStringLiteral("INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (35, 'SP', 'Sao Paulo')"));
    executar(QStringLiteral("INSERT INTO UF (Cd_UF, Ds_SiglaUF, Nm_UF) VALUES (41, 'PR', 'Parana')"));
    executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (7, 'Santos', 35)"));
    executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Nm_Cidade, Cd_UF) VALUES (8, 'Curitiba', 41)"));
    teste::CaixaMensagemRoteirizada caixa;
    ComboBox uf;
    // Lower case and the ending "cob" must make no difference: the name still begins with Cd_UF,
    // so the list of states is loaded.
    uf.setObjectName(QStringLiteral("cd_ufcob"));
    // The spy has to be in place before the load, because Click is sent while the list is being
    // filled.
    QSignalSpy cliques(&uf, &ComboBox::Click);
    carregar(uf);
    // The prompt comes first with code 0, then the states by name: Parana stands before Sao Paulo
    // although its code is higher and it was inserted later.
    EXPECT_EQ(itens(uf), (QStringList{"SELECIONE ->=0", "Parana=41", "Sao Paulo=35"}));
    EXPECT_EQ(uf.ListIndex(), 0);
    EXPECT_EQ(uf.Text(), QStringLiteral("SELECIONE ->"));
    EXPECT_EQ(cliques.count(), 1);

    ComboBox cidade;
    cidade.setObjectName(QStringLiteral("Cd_Cidade"));
    // The clause comes complete with its own Where. Only Santos is in state 35, so Curitiba drops
    // out.
    carregar(cidade, QStringLiteral(" Where Cd_Uf = 35"));
    EXPECT_EQ(itens(cidade), (QStringList{"SELECIONE ->=0", "Santos=7"}));
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen) << "the caller's connection stays open";

    // The customer screen's portfolio list: every company's portfolios.
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    executar(QStringLiteral("INSERT INTO CarCob (Cd_PessoaUsuaria, Cd_CarCob, Nm_CarCob) VALUES (1, 5, 'Judicial')"));
    executar(QStringLiteral("INSERT INTO CarCob (Cd_PessoaUsuaria, Cd_CarCob, Nm_CarCob) VALUES (2, 5, 'Cartorio')"));
    ComboBox carteira;
    carteira.setObjectName(QStringLiteral("Cd_CarCob"));
    carregar(carteira);
    // Code 5 appears twice because both companies use it and no clause was given. CARTEIRA is not
    // inserted by this case; it is in the database from the start.
    EXPECT_EQ(itens(carteira), (QStringList{"SELECIONE ->=0", "CARTEIRA=1", "Cartorio=5", "Judicial=5"}));
}

// An empty state table is written to the log without a box and never
// raised; the list stays empty, nothing selected, no Click.
TEST_F(LoadComboTest, TabelaVaziaSoVaiParaOLog)
{
    teste::CaixaMensagemRoteirizada caixa;
    ComboBox uf;
    uf.setObjectName(QStringLiteral("Cd_UF"));
    QSignalSpy cliques(&uf, &ComboBox::Click);
    // The load meets an error inside, so the case checks that the caller gets no exception and
    // also, below, that the error is not lost.
    EXPECT_NO_THROW(carregar(uf));
    EXPECT_EQ(uf.ListCount(), 0);
    EXPECT_EQ(cliques.count(), 0);
    const QString registro = log();
    EXPECT_TRUE(registro.contains(QLatin1String("Registro nao encontrado(UF)"))) << registro.toStdString();
    // The trail names the data-access method that failed and then the form routine that called it.
    EXPECT_TRUE(registro.contains(QLatin1String("DALUF.CarregarComboBox, EdicaoDeFormularios.CarregarComboBox_Cd_UF")))
        << registro.toStdString();
}

// Any other failure is shown under the program's title and logged, and
// still not raised.
TEST_F(LoadComboTest, OutraFalhaEhMostradaERegistrada)
{
    // The wording of this error comes from the database, so it cannot be scripted beforehand. This
    // box notes what it is shown, and the log is then searched for the same text.
    teste::CaixaQueAnota caixa;
    ComboBox cidade;
    cidade.setObjectName(QStringLiteral("Cd_CidadeCob"));
    // The column does not exist, so the query itself fails, which is a different error from
    // finding no row.
    EXPECT_NO_THROW(carregar(cidade, QStringLiteral(" Where Nada = 1")));
    // An ASSERT, because the first text is read below and there must be one.
    ASSERT_EQ(caixa.textos.size(), 1);
    EXPECT_EQ(caixa.titulos, QStringList{"Vexo - Teste"});
    const QString registro = log();
    EXPECT_TRUE(registro.contains(caixa.textos.first())) << registro.toStdString();
    // The record uses the name of the list, Cd_Cidade, and not the combo's full name,
    // Cd_CidadeCob.
    EXPECT_TRUE(registro.contains(QLatin1String("EdicaoDeFormularios.CarregarComboBox_Cd_Cidade")))
        << registro.toStdString();
}

// The finance code lists, from the rows a new database starts with or from
// rows of the case: divergence types by code, the others by name; the
// caller's clause keeps some.
TEST_F(LoadComboTest, ListasDeTiposFinanceirosNaOrdemDeCadaUma)
{
    executar(QStringLiteral("INSERT INTO TipoCaixa (Cd_TipoCaixa, Nm_TipoCaixa) VALUES (2, 'PISTA')"));
    executar(QStringLiteral("INSERT INTO TipoContaAReceber (Cd_TipoContaAReceber, Nm_ContaReceber, Fl_Cobrar)"
                            " VALUES (3, 'DUPLICATA', 1)"));
    executar(QStringLiteral("INSERT INTO TipoContaAReceber (Cd_TipoContaAReceber, Nm_ContaReceber, Fl_Cobrar)"
                            " VALUES (2, 'CHEQUE', 0)"));
    // DEPOSITO has the higher code, 255, but comes first by name, so the expected list tells name
    // order from code order.
    executar(QStringLiteral("INSERT INTO TipoLanCCBancaria (Cd_TipoLanCCBancaria, Nm_TipoLanCCBancaria) VALUES (255, 'DEPOSITO')"));
    executar(QStringLiteral("INSERT INTO TipoLanCCBancaria (Cd_TipoLanCCBancaria, Nm_TipoLanCCBancaria) VALUES (1, 'TARIFA')"));
    // These rows are not inserted here; a new database already has them. They stand in code order,
    // since by name CONTAS RECEBIDAS SEM BAIXA would come first.
    const QStringList divergencias{"SELECIONE ->=0",
                                   "CUPONS SEM VENDA=1",
                                   "OUTROS RECEBIMENTOS EM DINHEIRO=2",
                                   "VENDAS SEM CUPOM=3",
                                   "CONTAS RECEBIDAS SEM BAIXA=4",
                                   "CREDITO CLIENTES=5"};
    // An empty condition asks for the whole list. The clauses on No_NaturezaDivergencia split the
    // five divergence types into 1 and 2 on one side and 3, 4 and 5 on the other, with the prompt
    // heading both.
    const struct {
        const char* nome;
        const char* condicao;
        QStringList esperados;
    } casos[] = {
        {"Cd_TipoDivergenciaCaixa", "", divergencias},
        {"Cd_TipoDivergenciaCaixa", "Where No_NaturezaDivergencia = 1",
         {"SELECIONE ->=0", "CUPONS SEM VENDA=1", "OUTROS RECEBIMENTOS EM DINHEIRO=2"}},
        {"Cd_TipoDivergenciaCaixa", "Where No_NaturezaDivergencia = 2",
         {"SELECIONE ->=0", "VENDAS SEM CUPOM=3", "CONTAS RECEBIDAS SEM BAIXA=4", "CREDITO CLIENTES=5"}},
        {"Cd_TipoContaAPagar", "",
         {"SELECIONE ->=0", "CH-CHEQUE=3", "DM-DUPLICATA MERCANTIL=1", "NP-NOTA PROMISSORIA=2", "OUTROS=4"}},
        {"Cd_TipoContaAReceber", "", {"SELECIONE ->=0", "CHEQUE=2", "DUPLICATA=3", "FATURA=1"}},
        {"Cd_TipoContaAReceber", "Where Fl_Cobrar = 1", {"SELECIONE ->=0", "DUPLICATA=3"}},
        {"Cd_TipoLanCCBancaria", "", {"SELECIONE ->=0", "DEPOSITO=255", "TARIFA=1"}},
        {"Cd_TipoCaixa", "", {"SELECIONE ->=0", "PISTA=2"}},
    };
    teste::CaixaMensagemRoteirizada caixa;
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.nome), QLatin1String(c.condicao)).toStdString());
        // A new combo for each case, so that no entry of an earlier list can pass for a loaded
        // one.
        ComboBox combo;
        combo.setObjectName(QLatin1String(c.nome));
        carregar(combo, QLatin1String(c.condicao));
        EXPECT_EQ(itens(combo), c.esperados);
        EXPECT_EQ(combo.ListIndex(), 0);
        EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen) << "the caller's connection stays open";
    }
    // Covers all the cases at once: a list that loads well leaves no record.
    EXPECT_TRUE(log().isEmpty()) << log().toStdString();
}

// No row: the lists stay empty and nothing is raised; only the cash-register
// types, whose list takes no condition, log it.
TEST_F(LoadComboTest, ListasFinanceirasSemLinhas)
{
    teste::CaixaMensagemRoteirizada caixa;
    // Each clause reaches past the rows present: the natures in use are 1 and 2, the payable types
    // end at 4, and the one receivable type has code 1. TipoLanCCBancaria has no rows at the
    // start, so it needs no clause.
    const struct {
        const char* nome;
        const char* condicao;
    } vazias[] = {
        {"Cd_TipoDivergenciaCaixa", "Where No_NaturezaDivergencia = 3"},
        {"Cd_TipoContaAPagar", "Where Cd_TipoContaAPagar > 4"},
        {"Cd_TipoContaAReceber", "Where Cd_TipoContaAReceber > 1"},
        {"Cd_TipoLanCCBancaria", ""},
    };
    for (const auto& v : vazias) {
        SCOPED_TRACE(v.nome);
        ComboBox combo;
        combo.setObjectName(QLatin1String(v.nome));
        // The old entry shows that the list is cleared even when the query brings no row.
        combo.AddItem(QStringLiteral("antigo"));
        EXPECT_NO_THROW(carregar(combo, QLatin1String(v.condicao)));
        EXPECT_EQ(combo.ListCount(), 0);
    }
    // Has to be checked before the cash-register types are loaded, as that load writes to the same
    // log.
    EXPECT_TRUE(log().isEmpty()) << log().toStdString();

    ComboBox caixas;
    caixas.setObjectName(QStringLiteral("Cd_TipoCaixa"));
    EXPECT_NO_THROW(carregar(caixas));
    EXPECT_EQ(caixas.ListCount(), 0);
    const QString registro = log();
    EXPECT_TRUE(registro.contains(QLatin1String("Registro nao encontrado(TipoCaixa)"))) << registro.toStdString();
    // The record holds the data-access method and the form routine, in the same form as for an
    // empty state table.
    EXPECT_TRUE(registro.contains(
        QLatin1String("DALTipoCaixa.CarregarComboBox, EdicaoDeFormularios.CarregarComboBox_Cd_TipoCaixa")))
        << registro.toStdString();
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen);
}

}  // namespace

namespace {

// Receipt types by name under the caller's clause; the shifts by sequence
// (variant 0) or by their cashier's name (variant 1); the company's
// terminals by name, whatever the variant.
TEST_F(LoadComboTest, TiposDeRecebimentoETurnosPelaVariante)
{
    // The case's types alone, the catalogue's cash left out.
    executar(QStringLiteral("DELETE FROM TipoRecebimento"));
    executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_eCheque) "
                            "VALUES (3, 'CHEQUE', 1)"));
    executar(QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_eCheque) "
                            "VALUES (1, 'DINHEIRO', 0)"));
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (12, 'MARIA')"));
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (13, 'ANA')"));
    // The day and the time of opening are separate columns, and the list joins them: shift 8 reads
    // "01 - 05/03/2024 07:00:00". Shift 7 has sequence 2 and shift 8 sequence 1, so a list by code
    // would come out the other way round.
    executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, Dt_Abertura, "
                            "Hr_Abertura, Cd_Situacao) VALUES (1, 7, 12, 2, '2024-03-05 00:00:00', '08:30:00', 1)"));
    executar(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, No_Sequencial, Dt_Abertura, "
                            "Hr_Abertura, Cd_Situacao) VALUES (1, 8, 13, 1, '2024-03-05 00:00:00', '07:00:00', 1)"));
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    // Row 5 belongs to company 2, and the clause in the cases has to keep it out.
    executar(QStringLiteral("INSERT INTO ZAV (Cd_PessoaUsuaria, Cd_ZAV, Nm_ZAV) VALUES (1, 4, 'PISTA 2'), "
                            "(1, 9, 'LOJA'), (2, 5, 'OUTRO POSTO')"));
    // The variant changes only the Cd_Caixa lists. With 0 an entry is the two-digit sequence and
    // the opening time, as in "02 - 05/03/2024 08:30:00"; with 1 it is the cashier and the
    // sequence, as in "MARIA-SEQ:2". The Cd_ZAV rows give the same list for both.
    const struct {
        const char* nome;
        const char* condicao;
        uint8_t variante;
        QStringList esperados;
    } casos[] = {
        {"Cd_TipoRecebimento", "", 0, {"SELECIONE ->=0", "CHEQUE=3", "DINHEIRO=1"}},
        {"Cd_TipoRecebimento", "WHERE  Fl_ECheque <> 0", 0, {"SELECIONE ->=0", "CHEQUE=3"}},
        {"Cd_Caixa", "", 0, {"SELECIONE ->=0", "01 - 05/03/2024 07:00:00=8", "02 - 05/03/2024 08:30:00=7"}},
        {"Cd_Caixa", "Where Cd_Funcionario = 12", 0, {"SELECIONE ->=0", "02 - 05/03/2024 08:30:00=7"}},
        {"Cd_Caixa", "", 1, {"SELECIONE ->=0", "ANA-SEQ:1=8", "MARIA-SEQ:2=7"}},
        {"Cd_ZAV", " Where Cd_PessoaUsuaria = 1", 0, {"SELECIONE ->=0", "LOJA=9", "PISTA 2=4"}},
        {"Cd_ZAV", " Where Cd_PessoaUsuaria = 1", 1, {"SELECIONE ->=0", "LOJA=9", "PISTA 2=4"}},
    };
    teste::CaixaMensagemRoteirizada caixa;
    for (const auto& c : casos) {
        // The variant is converted to int because a uint8_t is streamed as a character, and 0
        // would be unreadable in the trace.
        SCOPED_TRACE(testing::Message() << c.nome << " " << c.condicao << " " << int(c.variante));
        ComboBox combo;
        combo.setObjectName(QLatin1String(c.nome));
        // Called without the helper, which has no parameter for the variant.
        LoadCombo::CarregaComboBox(sistema, gravador, combo, QLatin1String(c.condicao), c.variante);
        EXPECT_EQ(itens(combo), c.esperados);
        EXPECT_EQ(combo.ListIndex(), 0);
    }
    EXPECT_TRUE(log().isEmpty()) << log().toStdString();
}

// The people and registers lists: names in order with their codes, the
// working hours in code order with their ranges, every company's rows
// unless the clause keeps some; an empty result leaves the list empty.
TEST_F(LoadComboTest, ListasDosCadastrosDePessoal)
{
    // The starting time is pasted without quotes so that NULL can be passed, which means a real
    // time has to bring its own. The other three times are the same for every row. The date
    // 1899-12-30 is day zero of OLE dates, used where only the time matters, and the list shows
    // just the time.
    const auto horario = [&](int empresa, int codigo, const char* nome, const char* inicio) {
        executar(QStringLiteral("INSERT INTO HorarioTrabalho (Cd_PessoaUsuaria, Cd_HorarioTrabalho, Nm_HorarioTrabalho, "
                                "Hr_Inicial_AI, Hr_Final_AI, Hr_Inicial_DI, Hr_Final_DI) VALUES (%1, %2, '%3', %4, "
                                "'1899-12-30 12:00:00', '1899-12-30 13:00:00', '1899-12-30 18:00:00')")
                     .arg(empresa)
                     .arg(codigo)
                     .arg(QLatin1String(nome), QLatin1String(inicio)));
    };
    executar(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"));
    // Inserted first but with code 3. By code the list runs TURNO A, SEM INICIO, NOITE, which is
    // neither the order of insertion nor that of the names.
    horario(1, 3, "NOITE", "'1899-12-30 08:00:00'");
    horario(1, 1, "TURNO A", "'1899-12-30 08:00:00'");
    // Without a starting time the row must still be listed, with the gap left blank: "(de: a
    // 12:00:00)".
    horario(1, 2, "SEM INICIO", "NULL");
    // Company 2 uses code 1 as well, so a clause on the code alone returns two entries with the
    // same code.
    horario(2, 1, "TURNO B", "'1899-12-30 07:00:00'");
    executar(QStringLiteral("INSERT INTO GrupoCliente (Cd_GrupoCliente, Nm_GrupoCliente) VALUES (2, 'AUTO')"));
    executar(QStringLiteral("INSERT INTO Funcao (Cd_Funcao, Nm_Funcao) VALUES (7, 'GERENTE')"));
    executar(QStringLiteral("INSERT INTO Funcao (Cd_Funcao, Nm_Funcao) VALUES (4, 'FRENTISTA')"));
    executar(QStringLiteral("INSERT INTO TituloEPatente (Cd_TituloEPatente, Nm_TituloEPatente) VALUES (5, 'SARGENTO')"));
    executar(QStringLiteral("INSERT INTO TituloEPatente (Cd_TituloEPatente, Nm_TituloEPatente) VALUES (6, 'CORONEL')"));
    const QString faixasDas8 = QStringLiteral("(de:08:00:00 a 12:00:00) - (de:13:00:00 a 18:00:00)");
    // Two cases expect no entry at all, not even the prompt: a clause above every customer group,
    // and GrupoProduto, which has no rows. GERAL comes from the new database and is not inserted
    // here.
    const struct {
        const char* nome;
        const char* condicao;
        QStringList esperados;
    } casos[] = {
        {"Cd_GrupoClientePadrao", "", {"SELECIONE ->=0", "AUTO=2", "GERAL=1"}},
        {"Cd_GrupoCliente", "WHERE Cd_GrupoCliente > 5", {}},
        {"Cd_HorarioTrabalho",
         "WHERE Cd_PessoaUsuaria = 1",
         {"SELECIONE ->=0", "TURNO A " + faixasDas8 + "=1",
          "SEM INICIO (de: a 12:00:00) - (de:13:00:00 a 18:00:00)=2", "NOITE " + faixasDas8 + "=3"}},
        {"Cd_HorarioTrabalho",
         "WHERE Cd_HorarioTrabalho = 1",
         {"SELECIONE ->=0", "TURNO A " + faixasDas8 + "=1",
          "TURNO B (de:07:00:00 a 12:00:00) - (de:13:00:00 a 18:00:00)=1"}},
        {"Cd_Funcao", "", {"SELECIONE ->=0", "FRENTISTA=4", "GERENTE=7"}},
        {"Cd_GrupoProduto", "", {}},
        {"Cd_TituloEPatente", "", {"SELECIONE ->=0", "CORONEL=6", "SARGENTO=5"}},
    };
    teste::CaixaMensagemRoteirizada caixa;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nome << " " << c.condicao);
        ComboBox combo;
        combo.setObjectName(QLatin1String(c.nome));
        // Each load must replace this entry, including the two that bring no row.
        combo.AddItem(QStringLiteral("antes"));
        carregar(combo, QLatin1String(c.condicao));
        EXPECT_EQ(itens(combo), c.esperados);
    }
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen) << "the caller's connection stays open";
    EXPECT_TRUE(log().isEmpty()) << log().toStdString();
}

}  // namespace

namespace {

// The invoice screens' lists: types by code, and any list named from
// "Cd_CFOP" in any case with the purchase-invoice screen's condition; a
// condition that keeps no row leaves the list empty and writes nothing.
TEST_F(LoadComboTest, TiposDeNotaECfops)
{
    teste::CaixaMensagemRoteirizada caixa;
    // Name order would put Faturamento first, so the expected list, with Venda=1 ahead, shows that
    // the types go by code.
    executar(QStringLiteral("INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF) VALUES (2, 'Faturamento'), (1, 'Venda')"));
    executar(QStringLiteral("INSERT INTO CFOP (Cd_Cfop, Ds_Cfop) VALUES (1102, 'Compra para comercializacao'), "
                            "(5102, 'Venda de mercadoria')"));
    ComboBox tipos;
    tipos.setObjectName(QStringLiteral("Cd_TipoNF"));
    carregar(tipos);
    EXPECT_EQ(itens(tipos), (QStringList{"SELECIONE ->=0", "Venda=1", "Faturamento=2"}));

    ComboBox cfops;
    // The name matches Cd_CFOP in another case and with an ending of its own, so it still picks
    // this list.
    cfops.setObjectName(QStringLiteral("cd_cfopItem"));
    carregar(cfops, QStringLiteral(" WHERE (Cd_Cfop BETWEEN 1000 AND 1500) OR Cd_Cfop = 5912 "));
    // The code is shown with a point after its first digit, 1102 as "1.102", while the entry's
    // data keeps the plain number. 5102 is neither between 1000 and 1500 nor equal to 5912, so it
    // is left out; 5912 is in the database from the start.
    EXPECT_EQ(itens(cfops), (QStringList{"SELECIONE ->=0", "1.102 - Compra para comercializacao=1102",
                                         "5.912 - MERCADORIA RECEBIDA P/DEMONSTRAÇÃO (DE)=5912"}));

    ComboBox vazia;
    vazia.setObjectName(QStringLiteral("Cd_CFOP"));
    vazia.AddItem(QStringLiteral("antigo"));
    // No row has code 1, so the old entry must go and the list ends up empty, without the prompt.
    carregar(vazia, QStringLiteral(" WHERE Cd_Cfop = 1 "));
    EXPECT_EQ(vazia.ListCount(), 0);
    // Finding no row is not an error for this list, unlike an empty state table, which is logged.
    EXPECT_TRUE(log().isEmpty()) << log().toStdString();
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateOpen);
}

}  // namespace
