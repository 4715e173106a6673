#include "../../cadastro/tests/ErrosDaConclusao.h"
#include "NotaEntradaNaTela.h"

#include "Erro.h"
#include "ErroLancado.h"

namespace {

// The stored invoices with tanks for the diesel, ledger entries for the
// items that move stock and a bill of supplier 30.
class ConclusaoDaNotaEntradaTest : public NotaEntradaNaTela {
protected:
    void SetUp() override
    {
        NotaEntradaNaTela::SetUp();
        if (IsSkipped())
            return;
        tanques({{1, 30}, {2, 30}});
        // Delivered on an open day: the closed ones refuse any conclusion.
        executar(QStringLiteral("UPDATE NotaEntrada SET Dt_Entrega = %1").arg(DialetoSql::date(hoje)));
        executar(QStringLiteral("DELETE FROM TipoContaAPagar"));
        executar(QStringLiteral("INSERT INTO TipoContaAPagar (Cd_TipoContaAPagar, Ds_ContaAPagar) VALUES (3, 'DUPLICATA')"));
    }

    void descarga(int entrada, int tanque, const char* quantidade)
    {
        executar(QStringLiteral("INSERT INTO Descarga (Cd_PessoaUsuaria, No_Entrada, No_Tanque, Cd_ProdutoDescarga, "
                                "Qt_UnidadeDescarga) VALUES (1, %1, %2, 30, %3)")
                     .arg(entrada)
                     .arg(tanque)
                     .arg(QLatin1String(quantidade)));
    }
    // An item of the invoice with its stock-ledger entry of the same number.
    void itemComLancamento(int entrada, int numero, int32_t produto, int lancamento)
    {
        executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                "No_Tipo, Qt_Unidade, Vl_Unitario, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio) "
                                "VALUES (1, %1, %2, %3, 1, 10, 5, 10, 5, 0)")
                     .arg(lancamento)
                     .arg(produto)
                     .arg(DialetoSql::date(entrega)));
        executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                "Cd_CfopItem, No_SitTributaria, Qt_UnidadeItem, Vl_UnitNota, Vl_TotalItem, "
                                "Cd_LancamentoCardex) VALUES (1, %1, %2, %3, '1102', '040', 10, 5, 50, %4)")
                     .arg(entrada)
                     .arg(numero)
                     .arg(produto)
                     .arg(lancamento));
    }
    // A bill of the invoice; paid when `pago` is above zero.
    void conta(int entrada, int numero, const char* pago)
    {
        executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                                "Cd_TipoContaAPagar, Cd_FPag, No_Situacao, Dt_Vencimento, Vl_Debito, Vl_SaldoDebito, "
                                "Id_DocumentoFornecedor) VALUES (1, %1, 30, 3, 1, 1, %2, 150, 150, 'D%1')")
                     .arg(numero)
                     .arg(DialetoSql::date(hoje.addDays(10))));
        executar(QStringLiteral("INSERT INTO ContaAPagarDeNotaEntrada (Cd_PessoaUsuaria, No_ContasAPagar, "
                                "Cd_Fornecedor, Cd_TipoNF, No_Nota) "
                                "SELECT 1, %2, Cd_Fornecedor, Cd_TipoNF, No_Nota FROM NotaEntrada WHERE No_Entrada = %1")
                     .arg(entrada)
                     .arg(numero));
        if (QByteArray(pago) == "0")
            return;
        executar(QStringLiteral("INSERT INTO Pagamento (Cd_PessoaUsuaria, Cd_Pagamento, Vl_Principal, Vl_MoraOuMulta, "
                                "Vl_Pagamento, Dt_Pagamento, No_PagamentoPor, No_PagamentoDe) "
                                "VALUES (1, 1, %1, 0, %1, %2, 1, 1)")
                     .arg(QLatin1String(pago))
                     .arg(DialetoSql::date(hoje)));
        executar(QStringLiteral("INSERT INTO PagamentoDeConta (Cd_Pagamento, Cd_PessoaUsuaria, No_ContasAPagar) "
                                "VALUES (1, 1, %1)")
                     .arg(numero));
    }
    // Invoice 88 as a purchase of three items with their ledger entries,
    // two diesel discharges and one bill.
    void compraCompleta(const char* pago)
    {
        executar(QStringLiteral("DELETE FROM ItemNotaEntrada WHERE No_Entrada = 72"));
        executar(QStringLiteral("UPDATE NotaEntrada SET Cd_Operacao = 10 WHERE No_Entrada = 72"));
        itemComLancamento(72, 1, 30, 501);
        itemComLancamento(72, 2, 30, 502);
        itemComLancamento(72, 3, 10, 503);
        descarga(72, 1, "12");
        descarga(72, 2, "8");
        conta(72, 910, pago);
    }
    // Whether invoice 88 is there with all its rows (1) or none of them (0).
    void conferirNota88(int esperado)
    {
        EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Entrada = 72")), esperado);
        EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"), QStringLiteral("No_Entrada = 72")), 3 * esperado);
        EXPECT_EQ(contar(QStringLiteral("Descarga"), QStringLiteral("No_Entrada = 72")), 2 * esperado);
        EXPECT_EQ(contar(QStringLiteral("Cardex")), 3 * esperado);
        EXPECT_EQ(contar(QStringLiteral("ContaAPagar")), esperado);
        EXPECT_EQ(contar(QStringLiteral("ContaAPagarDeNotaEntrada")), esperado);
        EXPECT_EQ(contar(QStringLiteral("NotaEntrada")), 2 + esperado) << "the other invoices kept";
    }
    int concluida(int entrada)
    {
        return ler(QStringLiteral("SELECT COALESCE(Ic_Concluido, 0) AS v FROM NotaEntrada WHERE No_Entrada = %1").arg(entrada))
            .paraLong();
    }
};

// Items and discharges of one fuel that disagree: the invoice object's
// lines leave Concluir with the screen's member in their source, nothing
// is concluded.
TEST_F(ConclusaoDaNotaEntradaTest, DescargaDivergenteDoItemRecusada)
{
    descarga(72, 1, "6");
    descarga(72, 2, "2");
    abrirComTodos();
    buscar("mnuEdicaoAlterar", "88");
    ASSERT_EQ(andamento(), 2);
    const Erro e = teste::erroDe([&] { tela->Concluir(); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040660u);
    EXPECT_TRUE(e.descricao().contains(
        QStringLiteral("Divergencia entre item e descarga do produto:30, quantidade somada no(s) item(ns):10, "
                       "na(s) descarga(s):8")))
        << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> NotaEntrada.Concluir, "))) << e.fonte().toStdString();
    EXPECT_EQ(concluida(72), 0);
}

// A failure while the invoice is written leaves Concluir in the form of
// its number, nothing stored.
TEST_F(ConclusaoDaNotaEntradaTest, FalhasDaGravacaoPorNumero)
{
    abrirComTodos();
    buscar("mnuEdicaoAlterar", "4567");
    ASSERT_EQ(andamento(), 2);
    campos::conferirErrosDaConclusao("NotaEntrada", [&] { tela->Concluir(); });
    EXPECT_EQ(concluida(71), 0);
}

// Deleting a purchase of three items, two discharges and an unpaid bill
// through the screen removes all of them with the items' ledger entries.
TEST_F(ConclusaoDaNotaEntradaTest, ExclusaoDaCompraInteira)
{
    compraCompleta("0");
    abrirComTodos();
    buscar("mnuEdicaoExcluir", "88");
    ASSERT_EQ(andamento(), 4);
    excluirPelaJanela();
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    conferirNota88(0);
}

// Another computer's change to the invoice after this screen's search, or
// its deletion there, refuses this screen's alteration and deletion alike:
// nothing written, the screen still on the invoice for a new search.
TEST_F(ConclusaoDaNotaEntradaTest, AlteradaEmOutroComputadorDepoisDaConsulta)
{
    const Caixa recusa = erro(
        QStringLiteral("Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente."));
    const Caixa confirma{QStringLiteral("Confirma a exclusão desse registro?"), QStringLiteral("Confirma exclusão?"),
                         vbYesNo, vbQuestion, vbDefaultButton2};
    const struct {
        const char* comando;
        const char* numero;
        int entrada;
        int frete;  // set by the other computer; 0: it deletes the invoice
    } casos[] = {
        {"mnuEdicaoAlterar", "4567", 71, 3},
        {"mnuEdicaoExcluir", "4567", 71, 4},
        {"mnuEdicaoAlterar", "4567", 71, 0},
        {"mnuEdicaoExcluir", "88", 72, 0},
    };
    // Freight and carrier given: the alteration passes the invoice's checks.
    executar(QStringLiteral("UPDATE NotaEntrada SET No_TipoFrete = 1, Cd_ForFrete = 31"));
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.comando) + " " + std::to_string(c.frete));
        const bool excluida = c.frete == 0;
        buscar(c.comando, c.numero);
        const int32_t estado = andamento();
        ASSERT_EQ(estado, QLatin1String(c.comando) == QLatin1String("mnuEdicaoAlterar") ? 2 : 4);
        const QString daNota = QStringLiteral("WHERE No_Entrada = %1").arg(c.entrada);
        if (excluida) {
            banco.executarDeFora(QStringLiteral("DELETE FROM ItemNotaEntrada ") + daNota);
            banco.executarDeFora(QStringLiteral("DELETE FROM NotaEntrada ") + daNota);
        } else {
            banco.executarDeFora(QStringLiteral("UPDATE NotaEntrada SET Vl_Frete = %1 ").arg(c.frete) + daNota);
        }
        if (estado == 2) {
            ASSERT_TRUE(irPara(QStringLiteral("No_ConhFrete")));
            digitar(QStringLiteral("123"));
        } else {
            caixas.esperar(confirma, vbYes);
        }
        caixas.esperar(recusa, vbOK);
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(andamento(), estado);
        const QString condicao = QStringLiteral("No_Entrada = %1").arg(c.entrada);
        EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), condicao), excluida ? 0 : 1);
        EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"), condicao), excluida ? 0 : 1);
        if (!excluida) {
            EXPECT_EQ(contar(QStringLiteral("NotaEntrada"),
                             condicao + QStringLiteral(" AND Vl_Frete = %1 AND COALESCE(No_ConhFrete, 0) = 0").arg(c.frete)),
                      1);
            EXPECT_EQ(concluida(c.entrada), 0);
        }
        janela->menu("mnuEdicaoCancelar");
    }
}

// A paid bill keeps the whole invoice and says why.
TEST_F(ConclusaoDaNotaEntradaTest, ExclusaoComContaPagaRecusada)
{
    compraCompleta("20");
    abrirComTodos();
    buscar("mnuEdicaoExcluir", "88");
    ASSERT_EQ(andamento(), 4);
    const Erro e = teste::erroDe([&] { tela->Concluir(); });
    EXPECT_TRUE(e.descricao().contains(
        QStringLiteral("Existe pagamento(s) para esssa nota fiscal de entrada, verifique a(s) conta(s) a pagar.")))
        << e.descricao().toStdString();
    conferirNota88(1);
}

}  // namespace
