/*
 * Copies a cash shift from a sales terminal's database into the station's and checks that it
 * arrives whole or not at all. The fixture fills both databases, importar runs the copy, and
 * estacao reduces the station to thirteen texts that are compared with nada (untouched) or copiado
 * (complete). Around that comparison the tests vary the terminal's rows, the state of the station,
 * the database engine and the moment at which the import is interrupted. The last two tests run
 * the import in a second process as well, which enters the same test body and takes its own branch
 * there.
 */
#include "../../../business/tests/db/TiposDeRecebimento.h"
#include "../../../business/tests/db/VendaDeItemDeTeste.h"

#include "BPImportarMovimentoCaixa.h"
#include "ErroLancado.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"
#include "PontoDeParada.h"
#include "VariavelDeAmbiente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <functional>
#include <thread>

namespace {

constexpr int32_t zav = 3;

// The station of the sale tests and a terminal of its own database holding
// shift T of terminal 3: coupon 7001 (20 litres of fuel from dispensing
// T+2, to customer T+1 in vehicle ZAV1234, no movement date) and 7002 (two
// shop units), both paid by receipt T+3 linked to each.
class ImportacaoDoTurno : public VendaDeItemDeTeste {
protected:
    // Every code the terminal creates is counted from T: the customer is T + 1, the dispensing T +
    // 2 and the receipt T + 3. All of them must stay inside terminal 3's range, since the import
    // refuses codes from outside it.
    const int32_t T = BPImportarMovimentoCaixa::inicioDaFaixa(zav) + 1;

    void SetUp() override
    {
        VendaDeItemDeTeste::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the statements below would run on a station that was not set up.
        if (IsSkipped())
            return;
        recebimentos::gravarTipo(sistema, 1, QStringLiteral("DINHEIRO"));
        executar(QStringLiteral("INSERT INTO UF (Cd_UF, Ds_SiglaUF) VALUES (1, 'SP')"));
        executar(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Cd_UF) VALUES (10, 1)"));
        // The station's own receipt counter stands at 40, far from the terminal's codes.
        executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES "
                                "('No_Recebimento', 40)"));
        abrirTerminal(terminal, bancoDoTerminal.stringConexao());
        importacao.setObBOSistema(&sistema);
    }

    // The terminal's database made and given the shift.
    void abrirTerminal(db::Connection& conexao, const QString& stringConexao)
    {
        conexao.setConnectionString(stringConexao);
        conexao.Open();
        // The terminal gets its tables from the same catalogue object as the fixture's, so a test
        // that needs the two sides to differ alters the terminal afterwards.
        CriadorBanco(catalogo).criar(conexao);
        for (const QString& sql : turnoNoTerminal())
            conexao.Execute(sql);
    }

    // Rows come after the rows they refer to: shift, person, customer, vehicle and dispensing
    // first, then each coupon with its item, then the receipt and its links. The amounts agree: 20
    // litres at 5 make 100, two units at 5 make 10, and the receipt is for 110.
    QStringList turnoNoTerminal() const
    {
        const QString dia = DialetoSql::date(produtos::dia(5));
        // A dispensing code of 0 stands for an item sold without one, as the shop item is; the
        // import must accept it and not look for dispensing 0.
        const auto item = [&](int cupom, int produto, const char* qtd, int abastecimento) {
            return QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                  "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitTabela, Vl_UnitVenda, "
                                  "No_SitTributaria, Cd_Unidade, No_TribIcms, Tx_Icms, Tx_BaseCalculo, Cd_PonVen, "
                                  "Cd_Abastecimento) VALUES (1, 1, %1, %2, 1, %3, %4, 5, 5, '00', 'UN', 'T', 17.5, "
                                  "100, %5, %6)")
                .arg(cupom)
                .arg(dia)
                .arg(produto)
                .arg(QLatin1String(qtd))
                .arg(produto == loja ? 1 : 0)
                .arg(abastecimento);
        };
        // movimento is SQL text and not a date, so that coupon 7001 can pass a bare NULL while
        // 7002 passes the day's literal.
        const auto cupom = [&](int numero, const char* total, const QString& movimento) {
            return QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                  "Dt_Emissao, Dt_Movimento, Cd_Caixa, Cd_Cliente, Cd_Veiculo, Vl_Total, "
                                  "Vl_TotalLiquido, Ic_CupomConcluido, Tp_Venda, Hr_Emissao) VALUES (1, 1, %1, %2, %3, %4, "
                                  "%5, 'ZAV1234', %6, %6, 1, 21, '10:00:00')")
                .arg(numero)
                .arg(dia, movimento)
                .arg(T)
                .arg(T + 1)
                .arg(QLatin1String(total));
        };
        // Both coupons are linked to the one receipt T + 3, so a complete copy has one receipt and
        // two links.
        const auto vinculo = [&](int numero) {
            return QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                  "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, %3)")
                .arg(numero)
                .arg(dia)
                .arg(T + 3);
        };
        return {QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario, Dt_Abertura, "
                               "No_Sequencial, Cd_Situacao) VALUES (1, %1, 7, %2, 2, 1)")
                    .arg(T)
                    .arg(dia),
                QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf) VALUES (%1, "
                               "'CLIENTE DO ZAV', 1, '111.444.777-35')")
                    .arg(T + 1),
                QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_UF, Cd_Cidade, Cd_UFCob, "
                               "Cd_CidadeCob) VALUES (1, %1, 1, 10, 1, 10)")
                    .arg(T + 1),
                QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Nm_Marca, Nm_Cor, Cd_Cliente) VALUES "
                               "(1, 'ZAV1234', 'FIAT', 'PRATA', %1)")
                    .arg(T + 1),
                QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, No_EncerranteFechamento, "
                               "Dt_Termino, De_EnderecoLogicoBico, Vl_Preco, Vl_Total, Cd_Caixa, Tp_OrigemRegistro, "
                               "No_TipoPagamento, Ic_Baixado) VALUES (1, %1, 1000, %2, '01', 5, 100, %3, 1, 1, 1)")
                    .arg(T + 2)
                    .arg(dia)
                    .arg(T),
                cupom(7001, "100", QStringLiteral("NULL")), item(7001, combustivel, "20", T + 2),
                cupom(7002, "10", dia), item(7002, loja, "2", 0),
                QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                               "Dt_Recebimento, Dt_Lancamento, Vl_Recebimento, Vl_Amortizacao, Cd_Caixa) VALUES (1, %1, "
                               "1, %2, %2, 110, 110, %3)")
                    .arg(T + 3)
                    .arg(dia)
                    .arg(T),
                vinculo(7001), vinculo(7002)};
    }

    // Only the terminal's number can change here; the shift stays T. That lets a refusal case ask
    // for a terminal without a range and leave all else equal.
    int32_t importar(int32_t terminalZAV = zav)
    {
        return importacao.Importar(bancoDoTerminal.servidor(), bancoDoTerminal.nomeBanco(), T, terminalZAV);
    }

    // What the station holds of the shift, one text per table.
    QStringList estacao()
    {
        const auto n = [&](const QString& sql) { return QString::number(contar(sql)); };
        // The order is fixed, because nada and copiado are compared by position: shift, coupons,
        // items, settled dispensing, person, customer, vehicle, receipt, links, then stock of fuel
        // and shop product, then stock entries of each. Items are counted by coupon number, so
        // rows left without their coupon would still show.
        return {n(QStringLiteral("SELECT COUNT(*) AS v FROM Caixa WHERE Cd_Caixa = %1").arg(T)),
                n(QStringLiteral("SELECT COUNT(*) AS v FROM CupomFiscal WHERE Cd_Caixa = %1").arg(T)),
                n(QStringLiteral("SELECT COUNT(*) AS v FROM ItemCupomFiscal WHERE No_CupomFiscal IN (7001, 7002)")),
                n(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento WHERE Cd_Abastecimento = %1 AND "
                                 "Ic_Baixado = 1").arg(T + 2)),
                n(QStringLiteral("SELECT COUNT(*) AS v FROM Pessoa WHERE Cd_Pessoa = %1").arg(T + 1)),
                n(QStringLiteral("SELECT COUNT(*) AS v FROM Cliente WHERE Cd_Cliente = %1").arg(T + 1)),
                n(QStringLiteral("SELECT COUNT(*) AS v FROM Veiculo WHERE Cd_Veiculo = 'ZAV1234'")),
                n(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento WHERE No_Recebimento = %1").arg(T + 3)),
                n(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom WHERE No_Recebimento = %1").arg(T + 3)),
                QString::number(estoque(combustivel)), QString::number(estoque(loja)),
                QString::number(lancamentos(combustivel)), QString::number(lancamentos(loja))};
    }
    // Stock starts at 1000 litres and 50 units, with no entries.
    QStringList nada() const { return {"0", "0", "0", "0", "0", "0", "0", "0", "0", "1000", "50", "0", "0"}; }
    // The sales take 20 litres and two units: 1000 - 20 = 980 and 50 - 2 = 48, with one stock
    // entry for each product.
    QStringList copiado() const { return {"1", "2", "2", "1", "1", "1", "1", "1", "2", "980", "48", "1", "1"}; }

    // Declared before the connection that uses it, so it is destroyed after that connection.
    teste::BancoDeTeste bancoDoTerminal;
    db::Connection terminal;
    BPImportarMovimentoCaixa importacao;
};

TEST_F(ImportacaoDoTurno, CopiaOTurnoInteiroEUmaSegundaVezNaoMudaNada)
{
    ASSERT_EQ(importar(), 0);
    EXPECT_EQ(estacao(), copiado());
    // The terminal holds NULL as this coupon's movement date; the station must hold the day of the
    // shift, so the import fills it in.
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Movimento AS v FROM CupomFiscal WHERE No_CupomFiscal = 7001"))
                  .para<QDateTime>(),
              produtos::dia(5));
    // The repeat must also return 0, not an error. Stock is what would betray a second posting:
    // the fuel would drop from 980 to 960.
    ASSERT_EQ(importar(), 0);
    EXPECT_EQ(estacao(), copiado());
}

TEST_F(ImportacaoDoTurno, ClienteQueAEstacaoTemFicaComoOEscritorioODeixou)
{
    // The station's rows use the customer code the terminal also sends, T + 1, so the import meets
    // a duplicate. Name and limit differ from the terminal's, which shows whether either was
    // overwritten.
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'NOME DO ESCRITORIO')").arg(T + 1));
    executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Vl_Limite) VALUES (1, %1, 900)")
                 .arg(T + 1));
    ASSERT_EQ(importar(), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT Nm_Pessoa AS v FROM Pessoa WHERE Cd_Pessoa = %1").arg(T + 1)).paraString(),
              QStringLiteral("NOME DO ESCRITORIO"));
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Limite AS v FROM Cliente WHERE Cd_Cliente = %1").arg(T + 1))
                  .paraDouble(),
              900);
}

// caso becomes part of the test's name, so it must be unique and made of letters and digits. texto
// may be just a part of the expected message, as it is searched for and not compared whole.
struct Recusa {
    const char* caso;
    std::function<void(ImportacaoDoTurno&)> preparar;
    int32_t terminalZAV;
    QString texto;
};

// The preparations are functions outside the class, so executar and the terminal's connection are
// made public here for them to use. Their cast down from ImportacaoDoTurno is valid because they
// are only run by tests of this fixture.
class RecusaDaImportacao : public ImportacaoDoTurno, public ::testing::WithParamInterface<Recusa> {
public:
    using ImportacaoDoTurno::executar;
    db::Connection& doTerminal() { return terminal; }
};

// A case that runs the statement on the terminal before the import.
std::function<void(ImportacaoDoTurno&)> noTerminal(const QString& sql)
{
    // The statement is captured by value: the case is built when the tests are registered and runs
    // long after the caller's text is gone.
    return [sql](ImportacaoDoTurno& t) { static_cast<RecusaDaImportacao&>(t).doTerminal().Execute(sql); };
}

// The shift's code plus n: a code of terminal 3's range.
int32_t naFaixa(int32_t n)
{
    // T itself is naFaixa(1), so customer T + 1 is naFaixa(2). naFaixa(8) and naFaixa(9) lie in
    // the range but belong to no row, which is what the missing-row cases need.
    return BPImportarMovimentoCaixa::inicioDaFaixa(zav) + n;
}

// A link of coupon 7001 to a receipt the terminal does not hold.
QString vinculoA(int32_t recebimento)
{
    return QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                          "No_Recebimento) VALUES (1, 1, 7001, %1, %2)")
        .arg(DialetoSql::date(produtos::dia(5)))
        .arg(recebimento);
}

// Each refusal leaves the station exactly as before the import.
TEST_P(RecusaDaImportacao, NadaDoTurnoFicaNaEstacao)
{
    // Kept outside erroDe, so that an error in the preparation is not taken for the refusal under
    // test.
    GetParam().preparar(*this);
    const Erro e = teste::erroDe([&] { importar(GetParam().terminalZAV); });
    EXPECT_TRUE(e.descricao().contains(GetParam().texto)) << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BPImportarMovimentoCaixa.Importar, ")))
        << e.fonte().toStdString();
    // Shift, person and stock are compared too, so a refusal found late must still undo whatever
    // was written before it.
    EXPECT_EQ(estacao(), nada());
}

// Each case breaks one rule and keeps the others. Receipt 41 is outside the range, while
// naFaixa(9) is inside it but has no receipt, so the two link cases reach different messages.
// Deleting Cliente leaves the Pessoa row in place, and that alone does not count as having the
// customer.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaDaImportacao,
    ::testing::Values(
        Recusa{"DiaFechado",
               [](ImportacaoDoTurno& t) {
                   // This case changes the station and not the terminal: the last closing is set
                   // to the very day of the shift, so a closing on the same day already blocks the
                   // import.
                   static_cast<RecusaDaImportacao&>(t).executar(
                       QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1")
                           .arg(DialetoSql::date(produtos::dia(5))));
               },
               zav, QStringLiteral("O movimento desse dia foi fechado, operação não permitida.")},
        Recusa{"RecebimentoForaDaFaixa",
               [](ImportacaoDoTurno& t) {
                   // Receipt and links are renumbered together, so they still agree and the range
                   // is the only thing wrong.
                   for (const char* tabela : {"Recebimento", "RecebimentoCupom"})
                       static_cast<RecusaDaImportacao&>(t).doTerminal().Execute(
                           QStringLiteral("UPDATE %1 SET No_Recebimento = 77").arg(QLatin1String(tabela)));
               },
               zav,
               QStringLiteral("Importação não permitida: o código 77 de Recebimento está fora da faixa do ZAV 3; o "
                              "banco de dados do ZAV deve ser preparado antes da primeira venda.")},
        Recusa{"ZAVSemFaixa", [](ImportacaoDoTurno&) {}, 115,
               QStringLiteral("O ZAV 115 não tem faixa de códigos disponível.")},
        Recusa{"VinculoForaDaFaixa", noTerminal(vinculoA(41)), zav,
               QStringLiteral("Importação não permitida: o código 41 de RecebimentoCupom está fora da faixa do ZAV 3")},
        Recusa{"VinculoSemORecebimento", noTerminal(vinculoA(naFaixa(9))), zav,
               QStringLiteral("Importação não permitida: o cupom 7001 está ligado ao recebimento %1, que não está no "
                              "movimento do ZAV.")
                   .arg(naFaixa(9))},
        Recusa{"ItemDeAbastecimentoQueNaoVeio",
               noTerminal(QStringLiteral("UPDATE ItemCupomFiscal SET Cd_Abastecimento = %1 WHERE No_CupomFiscal = 7001")
                              .arg(naFaixa(8))),
               zav,
               QStringLiteral("Importação não permitida: o item 1 do cupom 7001 é do abastecimento %1, que não está "
                              "no movimento do ZAV.")
                   .arg(naFaixa(8))},
        Recusa{"ClienteQueNaoVeio", noTerminal(QStringLiteral("DELETE FROM Cliente")), zav,
               QStringLiteral("Importação não permitida: o cupom 7001 é do cliente %1, que não está no movimento do "
                              "ZAV.")
                   .arg(naFaixa(2))},
        Recusa{"ProdutoQueOPostoNaoTem",
               noTerminal(QStringLiteral("UPDATE ItemCupomFiscal SET Cd_Produto = 99 WHERE No_CupomFiscal = 7002")), zav,
               QStringLiteral("Importação não permitida: o produto 99 do item 1 do cupom 7002 não está cadastrado no "
                              "posto.")}),
    [](const ::testing::TestParamInfo<Recusa>& info) { return std::string(info.param.caso); });

TEST_F(ImportacaoDoTurno, TurnoSemCuponsNaoGravaNada)
{
    // Links go first, then items, then coupons, so no row is left pointing to a deleted one. The
    // shift, the customer and the receipt stay in the terminal, yet none of them may be copied.
    for (const char* tabela : {"RecebimentoCupom", "ItemCupomFiscal", "CupomFiscal"})
        terminal.Execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
    EXPECT_EQ(importar(), 0);
    EXPECT_EQ(estacao(), nada());
}

TEST_F(ImportacaoDoTurno, TerminalInalcancavelRecusadoSemASenhaNoTexto)
{
    sistema.ObVO().Ds_SenhaDB = QStringLiteral("segredo-do-posto");
    const Erro e = teste::erroDe([&] { importacao.Importar(QStringLiteral("127.0.0.1:1"), QStringLiteral("zav"), T, zav); });
    EXPECT_NE(e.numero(), 0);
    // Both texts are searched, since a connection string could surface in the description or in
    // the source. A part of the password is enough to fail the test.
    for (const QString& texto : {e.descricao(), e.fonte()})
        EXPECT_FALSE(texto.contains(QStringLiteral("segredo"))) << texto.toStdString();
    EXPECT_EQ(estacao(), nada());
}

TEST_F(ImportacaoDoTurno, PrepararOTerminalSobeOsContadoresAteAFaixaSemBaixarNenhum)
{
    const int32_t inicio = BPImportarMovimentoCaixa::inicioDaFaixa(zav);
    terminal.Execute(QStringLiteral("DELETE FROM SequenciadorGeral"));
    terminal.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES "
                                    "('Cd_Pessoa', 2)"));
    // This counter is already 500 past the start of the range. Lowering it to the start would hand
    // out codes that were used before.
    terminal.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES "
                                    "('Cd_Caixa', %1)").arg(inicio + 500));
    // The second call must change nothing, so preparing a terminal again does no harm.
    for (int vez = 0; vez < 2; ++vez)
        importacao.PrepararBancoDoTerminal(bancoDoTerminal.servidor(), bancoDoTerminal.nomeBanco(), zav);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Nm_Atributo, No_Sequencial FROM SequenciadorGeral ORDER BY Nm_Atributo"),
            &terminal, db::adOpenStatic, db::adLockReadOnly);
    QStringList contadores;
    // The start of the range is subtracted to keep the expected list readable: Cd_Pessoa, raised
    // from 2 to the start, shows as 0, and Cd_Caixa keeps its 500. The three counters that had no
    // row are created at 0.
    for (; !rs.Eof(); rs.MoveNext())
        contadores << rs.valor(QStringLiteral("Nm_Atributo")).paraString() + QLatin1Char('=')
                          + QString::number(rs.valor(QStringLiteral("No_Sequencial")).paraLong() - inicio);
    EXPECT_EQ(contadores, (QStringList{"Cd_Abastecimento=0", "Cd_Caixa=500", "Cd_LancamentoCardex=0", "Cd_Pessoa=0",
                                       "No_Recebimento=0"}));
    // The last code of terminal 114 still fits in an int32_t, whose maximum is 2147483647;
    // terminal 115 is the one refused above for having no range.
    EXPECT_EQ(BPImportarMovimentoCaixa::fimDaFaixa(114), 2139999999);
}

// A coupon of no value comes stored but not concluded; the rest as sold.
TEST_F(ImportacaoDoTurno, CupomSemValorGuardadoSemConcluir)
{
    // The terminal still marks 7002 as concluded, so the open state expected below comes from the
    // import. Its item still takes two units from stock, as copiado requires.
    terminal.Execute(QStringLiteral("UPDATE CupomFiscal SET Vl_Total = 0, Vl_TotalLiquido = 0 WHERE No_CupomFiscal = "
                                    "7002"));
    ASSERT_EQ(importar(), 0);
    EXPECT_EQ(estacao(), copiado());
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_CupomFiscal, Ic_CupomConcluido FROM CupomFiscal WHERE Cd_Caixa = %1 "
                                    "ORDER BY No_CupomFiscal")
                         .arg(T),
                     [](const db::Recordset& rs) {
                         return QString::number(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong())
                              + (rs.valor(QStringLiteral("Ic_CupomConcluido")).paraLong() != 0
                                     ? QStringLiteral(" concluido")
                                     : QStringLiteral(" aberto"));
                     }),
              (QStringList{"7001 concluido", "7002 aberto"}));
}

// A column the station's table lacks is left behind; the row comes.
TEST_F(ImportacaoDoTurno, ColunaQueOCadastroNaoTemFicaDeFora)
{
    // Only the terminal's table gets the column, and it is given a value, so the import has
    // something it cannot place.
    terminal.Execute(QStringLiteral("ALTER TABLE Pessoa ADD COLUMN Ds_ApelidoNoZAV VARCHAR(20)"));
    terminal.Execute(QStringLiteral("UPDATE Pessoa SET Ds_ApelidoNoZAV = 'ZEZINHO' WHERE Cd_Pessoa = %1").arg(T + 1));
    ASSERT_EQ(importar(), 0);
    EXPECT_EQ(estacao(), copiado());
    EXPECT_EQ(ler(QStringLiteral("SELECT COALESCE(Nm_Pessoa, 'NULO') AS v FROM Pessoa WHERE Cd_Pessoa = %1")
                      .arg(T + 1))
                  .paraString(),
              QStringLiteral("CLIENTE DO ZAV"));
}

// A value the record cannot take leaves its column behind, named with its
// table and row in the error log; the row and the rest of the shift come.
TEST_F(ImportacaoDoTurno, ValorDeOutroTipoFicaDeForaEALinhaVem)
{
    // PostgreSQL would reject the text in a numeric column, so the column's type is changed first.
    // SQLite stores text there as it is.
    if (teste::emPostgreSQL())
        terminal.Execute(QStringLiteral("ALTER TABLE Cliente ALTER COLUMN Vl_Limite TYPE VARCHAR(20)"));
    terminal.Execute(QStringLiteral("UPDATE Cliente SET Vl_Limite = 'MUITO'"));
    ASSERT_EQ(importar(), 0);
    EXPECT_EQ(estacao(), copiado());
    // The limit reads as 0 because the value was left out, while copiado above shows that the
    // customer's row was still inserted.
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Limite AS v FROM Cliente WHERE Cd_Cliente = %1").arg(T + 1)).paraDouble(),
              0);
    QString log;
    // Every matching log in the folder is joined, so the test does not depend on the rest of the
    // file's name.
    for (const QFileInfo& arquivo : QDir(pasta.logErros()).entryInfoList({QStringLiteral("*Olvesk.log")})) {
        QFile f(arquivo.filePath());
        if (f.open(QIODevice::ReadOnly))
            log += QString::fromLatin1(f.readAll());
    }
    EXPECT_TRUE(log.contains(QStringLiteral("Tipos incompatíveis: a coluna Vl_Limite da tabela Cliente na linha 1 do "
                                            "ZAV não foi copiada.")))
        << log.toStdString();
}

// The terminal's database on the other engine, reached as the station
// reaches its own (the station's database user on the server).
TEST_F(ImportacaoDoTurno, TerminalNoOutroMotor)
{
    // The other engine's database lives, and is dropped, under its own kind.
    const teste::VariavelDeAmbiente motor("VEXO_TEST_BD", teste::emPostgreSQL() ? QStringLiteral("sqlite")
                                                                                : QStringLiteral("postgresql"));
    // Declared after the environment variable, so it is destroyed first, while the variable still
    // names its engine.
    const teste::BancoDeTeste outro;
    if (!outro.disponivel())
        GTEST_SKIP() << "o outro motor nao esta disponivel";
    db::Connection conexao;
    abrirTerminal(conexao, outro.stringConexao());
    // Importar receives only the server and the database name, so user and password must come from
    // the station's own settings.
    sistema.ObVO().Nm_UsuarioBD = outro.usuario();
    sistema.ObVO().Ds_SenhaDB = outro.senha();
    ASSERT_EQ(importacao.Importar(outro.servidor(), outro.nomeBanco(), T, zav), 0);
    EXPECT_EQ(estacao(), copiado());
    conexao.Close();
}

const QString passoDaImportacao = QStringLiteral("importacao-do-turno");

// In a step of another process: the same shift, from that process's own
// copy of the terminal, into the parent's station.
void importarNoOutroProcesso(const QString& servidor, const QString& banco, int32_t T)
{
    // The child builds its own station object and connection, because nothing opened by the parent
    // can be shared across processes. The company's code is set before Consultar, which reads the
    // record by it.
    BOSistema filho;
    teste::PassoEmOutroProcesso::apontarPeloAmbiente(filho.ObVO());
    filho.ObBOEmpresaUsuaria().setObBOSistema(&filho);
    filho.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
    filho.AbrirConexao(QStringLiteral("Tela"));
    filho.ObBOEmpresaUsuaria().Consultar();
    BPImportarMovimentoCaixa outra;
    outra.setObBOSistema(&filho);
    std::printf("importando\n");
    // Output to a pipe is held in a buffer; without the flush the parent could wait for this word
    // until the import was over.
    std::fflush(stdout);
    try {
        outra.Importar(servidor, banco, T, zav);
        std::printf("importado\n");
    } catch (const Erro& e) {
        // A refusal is a valid end for the child, so it is printed for the parent to read and not
        // left to escape.
        std::printf("recusado: %s\n", e.descricao().toUtf8().constData());
    }
    std::fflush(stdout);
    filho.FecharConexao(QStringLiteral("Tela"));
}

// Killed with SIGKILL after its coupons and items and before its receipts,
// the import leaves the station as it was; the next one copies it whole.
TEST_F(ImportacaoDoTurno, MortaNoMeioDeixaAEstacaoComoEstava)
{
    // The child runs this same test, so the branch must come before any of the parent's work.
    // Reaching FAIL means that the process was not killed where it should have been.
    if (teste::PassoMorto::ehOPasso(passoDaImportacao)) {
        importarNoOutroProcesso(bancoDoTerminal.servidor(), bancoDoTerminal.nomeBanco(), T);
        FAIL() << "the import went past its point";
    }
    // The parent holds no station connection while the child writes and dies; it is opened again
    // before estacao and importar need it.
    sistema.FecharConexao(QStringLiteral("Tela"));
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passoDaImportacao, BPImportarMovimentoCaixa::pontoDosCuponsGravados,
        teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    sistema.AbrirConexao(QStringLiteral("Tela"));
    // Without this check the test could pass for the wrong reason: a child that failed before
    // writing anything would leave the station untouched as well.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(estacao(), nada());
    // The killed import must leave behind nothing, neither rows nor locks, that stops the next
    // one.
    ASSERT_EQ(importar(), 0);
    EXPECT_EQ(estacao(), copiado());
}

const QString passoConcorrente = QStringLiteral("importacao-concorrente");

// A second import of the shift started while the first holds its coupons
// written and its receipts not: one whole copy, the other refused or
// finding it done, never a mixture.
TEST_F(ImportacaoDoTurno, DuasImportacoesDoMesmoTurnoAoMesmoTempo)
{
    // Checked before the engine, so the child goes straight to its import and returns.
    if (teste::PassoMorto::ehOPasso(passoConcorrente)) {
        importarNoOutroProcesso(bancoDoTerminal.servidor(), bancoDoTerminal.nomeBanco(), T);
        return;
    }
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "one writer at a time on an SQLite file";
    std::unique_ptr<teste::PassoEmOutroProcesso> outra;
    bool esperou = false;
    // The action runs inside the parent's own import, at its named stopping points, and captures
    // local variables by reference. It must therefore be removed before this function ends, which
    // is done right after importar returns.
    PontoDeParada::instalarAcao([&](const char* ponto) {
        // Starts the child once, and only at the point where coupons are written and receipts are
        // not.
        if (outra || QLatin1String(ponto) != QLatin1String(BPImportarMovimentoCaixa::pontoDosCuponsGravados))
            return;
        outra = std::make_unique<teste::PassoEmOutroProcesso>(passoConcorrente, banco);
        esperou = outra->esperar("importando");
        // The child reports just before it calls Importar; the pause gives it time to run into the
        // parent's unfinished work.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    });
    const int32_t resultado = importar();
    PontoDeParada::instalarAcao({});
    // esperou can only be true if the action created outra, so this also guards the use of the
    // pointer below.
    ASSERT_TRUE(esperou);
    QString saida;
    EXPECT_TRUE(outra->terminar(saida)) << saida.toStdString();
    EXPECT_EQ(resultado, 0);
    // Which of the two happens depends on timing, so both are accepted. The child's first word,
    // "importando", does not contain "importado", so merely starting is not enough.
    EXPECT_TRUE(saida.contains(QLatin1String("recusado: ")) || saida.contains(QLatin1String("importado")))
        << saida.toStdString();
    // Stock at 980 and 48 proves that the sales were posted once, whichever way the second import
    // ended.
    EXPECT_EQ(estacao(), copiado());
}

}  // namespace
