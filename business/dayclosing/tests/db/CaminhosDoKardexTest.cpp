#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"

namespace {

// The ledger walks over the worked day with product 21 beside the fuel.
class CaminhosDoKardexTest : public DiaDoLivroDeTeste {
protected:
    void preparar() override
    {
        DiaDoLivroDeTeste::preparar();
        executar(QStringLiteral("UPDATE Produto SET Qt_EstoqueInicial = 6200 WHERE Cd_Produto = 10"));
        fechamento.setObBOSistema(&sistema);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        fechamento.ObVO().Dt_FecDiario = dia(31);
    }
    void produto(bool Fl_VendBomba, double Qt_Estoque)
    {
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Fl_VendBomba, No_Tipo, "
                                "Qt_EstoqueInicial, Qt_Estoque, Cd_GrupoProduto) VALUES (1, 21, 'P21', %1, 1, 0, %2, 1)")
                     .arg(Fl_VendBomba ? 1 : 0)
                     .arg(Qt_Estoque));
    }
    // A ledger row of product 21 named `documento`, storing `guardado` as its
    // running stock; its code.
    int lancamento(int tipo, double quantidade, int d, double guardado, const QString& documento = {})
    {
        cardex(1, 21, tipo, quantidade, 1, d);
        executar(QStringLiteral("UPDATE Cardex SET Qt_Estoque = %1, Nm_Doc = '%2' WHERE Cd_LancamentoCardex = %3")
                     .arg(QString::number(guardado), documento, QString::number(m_lancamentos)));
        return m_lancamentos;
    }
    double estoqueDoLancamento(int codigo)
    {
        return numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Cardex WHERE Cd_LancamentoCardex = %1").arg(codigo));
    }
    double estoqueDoProduto(int32_t codigo)
    {
        return numero(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = %1").arg(codigo));
    }

    BOFecDiario fechamento;
};

// Without the switch only the rows of the start day are rewritten: the
// product rows stay and no check runs (its four failures would answer
// False). With it the later rows and the product follow.
TEST_F(CaminhosDoKardexTest, SemAtualizarOKardexSoODiaInicialEReescrito)
{
    produto(false, 99);
    const int doDiaInicial = lancamento(12, 10, 30, 0);
    const int doDia = lancamento(12, 4, 31, 0);
    QString texto = QStringLiteral("intacto");
    EXPECT_TRUE(fechamento.VerificarProdutosVendidosEAtualizaEstoqueKardex(dia(30), texto, false));
    EXPECT_EQ(texto, QStringLiteral("intacto"));
    EXPECT_DOUBLE_EQ(estoqueDoLancamento(doDiaInicial), 10);
    EXPECT_DOUBLE_EQ(estoqueDoLancamento(doDia), 0);
    EXPECT_DOUBLE_EQ(estoqueDoProduto(21), 99);
    EXPECT_DOUBLE_EQ(estoqueDoProduto(10), 10000);

    EXPECT_TRUE(fechamento.VerificarProdutosVendidosEAtualizaEstoqueKardex(dia(30), texto));
    EXPECT_EQ(texto, QStringLiteral("intacto"));
    EXPECT_DOUBLE_EQ(estoqueDoLancamento(doDia), 14);
    EXPECT_DOUBLE_EQ(estoqueDoProduto(21), 14);
}

// A row before the start storing 7 units too few: a pump-sold product fails
// the first check (tolerance 5) and passes the second (10). The first walk
// empties the text before the repeat; the second keeps the failed check's.
TEST_F(CaminhosDoKardexTest, FalhaUmaVezEPassaNaSegunda)
{
    produto(true, 14);
    lancamento(12, 10, 29, 3);
    lancamento(12, 4, 31, 14);
    const QString falha =
        QStringLiteral("Erro na conferencia do cálculo do estoque, econtrada diferença de:7,0 no produto:21");
    QString texto = QStringLiteral("antes");
    EXPECT_TRUE(fechamento.VerificarProdutosVendidosEAtualizaEstoqueKardex(dia(30), texto));
    EXPECT_EQ(texto, QString());
    EXPECT_DOUBLE_EQ(estoqueDoProduto(21), 7);

    texto.clear();
    EXPECT_TRUE(fechamento.VerificarTodosProdutosVendidosEAtualizarEstoque(dia(30), texto));
    EXPECT_EQ(texto, falha);
}

// The removal of the rows no document points to, one row per case: only
// purchases and sales after the last closed day that no coupon, outgoing or
// purchase invoice item names go, each taken back off the stock.
TEST_F(CaminhosDoKardexTest, RemocaoGuardaFechadosOutrosTiposEReferenciados)
{
    produto(false, 0);
    const struct {
        const char* documento;
        int tipo;
        int dia;
        const char* item;  // the table of the item naming the row, or none
        bool fica;
    } casos[] = {
        {"VENDA SOLTA", 20, 31, nullptr, false},
        {"COMPRA SOLTA", 10, 31, nullptr, false},
        {"VENDA FECHADA", 20, 30, nullptr, true},
        {"DEVOLUCAO", 12, 31, nullptr, true},
        {"OUTRA SAIDA", 21, 31, nullptr, true},
        {"CUPOM", 20, 31, "ItemCupomFiscal", true},
        {"NOTA SAIDA", 20, 31, "ItemNotaSaida", true},
        {"NOTA ENTRADA", 10, 31, "ItemNotaEntrada", true},
    };
    QStringList ficam;
    double estoque = 0;
    int item = 20;
    for (const auto& c : casos) {
        const double quantidade = c.tipo < 20 ? 3 : 10;
        const int codigo = lancamento(c.tipo, quantidade, c.dia, 0, QLatin1String(c.documento));
        if (c.fica)
            ficam << QLatin1String(c.documento);
        else
            estoque -= c.tipo < 20 ? quantidade : -quantidade;
        const QString tabela = c.item ? QLatin1String(c.item) : QString();
        if (tabela == QLatin1String("ItemCupomFiscal"))
            executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, No_Item, Cd_Produto, Cd_LancamentoCardex) VALUES (1, 1, 1, %1, %2, 21, %3)")
                         .arg(sql(31))
                         .arg(++item)
                         .arg(codigo));
        else if (tabela == QLatin1String("ItemNotaSaida"))
            executar(QStringLiteral("INSERT INTO ItemNotaSaida (Cd_PessoaUsuaria, Cd_TipoNF, No_Nota, No_Item, Cd_Produto, "
                                    "Cd_LancamentoCardex) VALUES (1, 1, 1234, 1, 21, %1)")
                         .arg(codigo));
        else if (tabela == QLatin1String("ItemNotaEntrada"))
            executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, "
                                    "Cd_LancamentoCardex) VALUES (1, 1, 2, %1)")
                         .arg(codigo));
    }
    QString texto = QStringLiteral("intacto");
    EXPECT_TRUE(fechamento.ExcluirCardexSemVenda(21, texto));
    EXPECT_EQ(texto, QStringLiteral("intacto"));
    QStringList ficaram;
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Nm_Doc FROM Cardex WHERE Cd_Produto = 21 ORDER BY Cd_LancamentoCardex"),
            &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
    for (; !rs.Eof(); rs.MoveNext())
        ficaram << rs.valor(QStringLiteral("Nm_Doc")).paraString();
    EXPECT_EQ(ficaram, ficam);
    EXPECT_DOUBLE_EQ(estoqueDoProduto(21), estoque) << "the purchase and the sale removed are taken back off";
}

}  // namespace
