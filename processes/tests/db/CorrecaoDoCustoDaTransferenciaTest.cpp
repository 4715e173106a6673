#include "BPAtualizarBancoDeDados.h"
#include "CaixaMensagemRoteirizada.h"
#include "Connection.h"
#include "ErroLancado.h"
#include "PassoComJanelas.h"

namespace {

struct Lancamento {
    int codigo;
    int produto;
    double unidades;
    double custo;
};

struct Transferencia {
    int numero;
    Lancamento baixa;
    Lancamento entrada;
};

const QString InsercaoNoCardex = QStringLiteral(
    "INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo, Qt_Unidade, "
    "Vl_Unitario, Vl_CustoMedio, Qt_Estoque) VALUES ");

QString valoresDe(int empresa, const Lancamento& l)
{
    return QStringLiteral("(%1, %2, %3, '2010-05-03 00:00:00', 10, %4, 9, %5, 0)")
        .arg(empresa)
        .arg(l.codigo)
        .arg(l.produto)
        .arg(l.unidades)
        .arg(l.custo);
}

QStringList emBlocos(const QString& insercao, const QStringList& valores)
{
    constexpr int PorComando = 500;
    QStringList comandos;
    for (qsizetype i = 0; i < valores.size(); i += PorComando)
        comandos << insercao + valores.mid(i, PorComando).join(QStringLiteral(", "));
    return comandos;
}

class CorrecaoDoCusto : public PassoComJanelas {
protected:
    // Products 1 to 4 of company 1: product 2 costs 0 with a price of 30.00,
    // the others cost and price nothing.
    void produtos()
    {
        paisDoProduto();
        semVerificar({"INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Cd_GrupoProduto, Fl_VendBomba, "
                      "Cd_ContaMargemContribuicao, No_Tipo, Vl_CustoMedio, Vl_Preco) VALUES "
                      "(1, 1, 'A', 1, 0, 1, 1, 0, 0), (1, 2, 'B', 1, 0, 1, 1, 0, 30), (1, 3, 'C', 1, 0, 1, 1, 0, 0), "
                      "(1, 4, 'D', 1, 0, 1, 1, 0, 0)"});
    }
    // The transfers with their two stock-card entries, many rows a statement.
    void transferencias(const std::vector<Transferencia>& lista, int empresa = 1)
    {
        QStringList lancamentos;
        QStringList itens;
        for (const Transferencia& t : lista) {
            lancamentos << valoresDe(empresa, t.baixa) << valoresDe(empresa, t.entrada);
            itens << QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8)")
                         .arg(t.numero)
                         .arg(t.baixa.produto)
                         .arg(t.entrada.produto)
                         .arg(empresa)
                         .arg(t.baixa.codigo)
                         .arg(t.entrada.codigo)
                         .arg(t.entrada.unidades)
                         .arg(t.baixa.unidades);
        }
        semVerificar(emBlocos(InsercaoNoCardex,
                              lancamentos)
                     + emBlocos(QStringLiteral("INSERT INTO ItemTransfEmbalagem (No_Transferencia, Cd_ProdutoBaixa, "
                                               "Cd_ProdutoEntrada, Cd_PessoaUsuaria, Cd_LancamentoCardexBaixa, "
                                               "Cd_LancamentoCardexEntrada, Qt_UnidadeEntrada, Qt_UnidadeBaixa) VALUES "),
                                itens));
    }
    void transferencia(const Transferencia& t, int empresa = 1) { transferencias({t}, empresa); }
    // A stock-card entry of company 1 that no transfer names.
    void avulso(const Lancamento& l)
    {
        semVerificar({InsercaoNoCardex + valoresDe(1, l)});
    }
    // How many stock-card entries hold each unit value.
    QStringList unitariosContados()
    {
        return linhas(QStringLiteral("SELECT Vl_Unitario, COUNT(*) FROM Cardex GROUP BY Vl_Unitario ORDER BY 1"));
    }
    QStringList unitarios() { return linhas(QStringLiteral("SELECT Cd_LancamentoCardex, Vl_Unitario FROM Cardex ORDER BY 1")); }

    teste::CaixaMensagemRoteirizada caixas;
};

// n transfers of one unit of product 1 costing 24.00 into 12 units of
// product 3: each entry re-priced to 2, each withdrawal left at 9.
std::vector<Transferencia> iguais(int n)
{
    std::vector<Transferencia> lista;
    for (int i = 1; i <= n; ++i)
        lista.push_back({i, {2 * i, 1, 1, 24}, {2 * i + 1, 3, 12, 0}});
    return lista;
}

QStringList janelaDe(int linhas, const QStringList& passos)
{
    QStringList chamadas{"Caption=Corrigindo Custo das transferencias", QStringLiteral("Progresso.Max=%1").arg(linhas),
                         "Show"};
    for (const QString& passo : passos) {
        chamadas << "Caption=Corrigindo Custo das transferencias" << "Acao=Corrigindo Custo das transferencias ";
        if (!passo.isEmpty())
            chamadas << passo.split(QLatin1Char(';'));
        chamadas << "Refresh";
    }
    return chamadas << "Hide";
}

// One transfer at a time through the step: the unit values it leaves on the
// withdrawal (10) and entry (11) entries.
TEST_F(CorrecaoDoCusto, CadaTransferenciaReprecificada)
{
    const struct {
        const char* caso;
        Transferencia transferencia;
        QStringList esperado;
    } casos[] = {
        {"the withdrawal's cost spread over the units put in", {1, {10, 1, 1, 24}, {11, 3, 12, 0}}, {"10|9", "11|2"}},
        {"no withdrawal cost: 70% of its product's price, then the withdrawal from the entry's cost",
         {1, {10, 2, 1, 0}, {11, 3, 12, 2.5}},
         {"10|30", "11|1,75"}},
        {"a negative withdrawal cost never re-prices the withdrawal", {1, {10, 2, 1, -1}, {11, 3, 12, 2.5}},
         {"10|9", "11|1,75"}},
        {"no value above 0 leaves the entry as it was", {1, {10, 1, 1, 0}, {11, 3, 12, 0}}, {"10|9", "11|9"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (!naVersao(217))
            GTEST_SKIP() << "banco de teste indisponivel";
        produtos();
        transferencia(c.transferencia);
        janelas.clear();
        atualizarAte(218);
        EXPECT_EQ(versao(), 218);
        EXPECT_EQ(unitarios(), c.esperado);
        ASSERT_EQ(janelas.size(), 1u);
        EXPECT_EQ(janelas[0], janelaDe(1, {""}));
    }
}

// No transfer: no window, the pump's column added.
TEST_F(CorrecaoDoCusto, SemTransferenciaSemJanela)
{
    if (!naVersao(217))
        GTEST_SKIP() << "banco de teste indisponivel";
    atualizarAte(218);
    EXPECT_EQ(versao(), 218);
    EXPECT_TRUE(janelas.empty());
    EXPECT_TRUE(tabela(QStringLiteral("Bomba"))->temColuna(QStringLiteral("Ic_PermitirDigitacaoAbastecimento")));
}

// Three transfers, the second with an entry of 0 units: its box, the third
// still corrected, the bar at 2 and "67%"; entries only under company 2
// fail as not found.
TEST_F(CorrecaoDoCusto, TransferenciaComFalhaInformadaEAsOutrasCorrigidas)
{
    if (!naVersao(217))
        GTEST_SKIP() << "banco de teste indisponivel";
    produtos();
    transferencia({1, {10, 1, 1, 24}, {11, 3, 12, 0}});
    transferencia({2, {20, 1, 1, 24}, {21, 4, 0, 0}});
    transferencia({3, {30, 1, 2, 24}, {31, 3, 12, 0}});
    caixas.esperar({QStringLiteral("Divisão por zero PRODUTO:4"), QString(), vbOKOnly, vbSemIcone}, vbOK);
    atualizarAte(218);
    EXPECT_EQ(versao(), 218);
    EXPECT_EQ(unitarios(), (QStringList{"10|9", "11|2", "20|9", "21|9", "30|9", "31|4"}));
    ASSERT_EQ(janelas.size(), 1u);
    EXPECT_EQ(janelas[0], (QStringList{"Caption=Corrigindo Custo das transferencias", "Progresso.Max=3", "Show",
                                       "Caption=Corrigindo Custo das transferencias",
                                       "Acao=Corrigindo Custo das transferencias ", "Progresso.Value=1",
                                       "Percentual.Caption=33%", "Refresh", "Caption=Corrigindo Custo das transferencias",
                                       "Acao=Corrigindo Custo das transferencias ", "Progresso.Value=2",
                                       "Percentual.Caption=67%", "Refresh", "Hide"}));
}

TEST_F(CorrecaoDoCusto, LancamentosDeOutraEmpresaNaoEncontrados)
{
    if (!naVersao(217))
        GTEST_SKIP() << "banco de teste indisponivel";
    produtos();
    semVerificar({"INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) VALUES (2)"});
    transferencia({1, {10, 1, 1, 24}, {11, 3, 12, 0}}, 2);
    caixas.esperar({QStringLiteral("Registro nao encontrado(Cardex) PRODUTO:3"), QString(), vbOKOnly, vbSemIcone}, vbOK);
    atualizarAte(218);
    EXPECT_EQ(versao(), 218);
    EXPECT_EQ(unitarios(), (QStringList{"10|9", "11|9"}));
}

// A failure before the first row ends the step with its name in the source
// and rolls back to 217.
TEST_F(CorrecaoDoCusto, FalhaAntesDaPrimeiraLinhaDesfazOPasso)
{
    if (!naVersao(217))
        GTEST_SKIP() << "banco de teste indisponivel";
    executar(QStringLiteral("DROP TABLE ItemTransfEmbalagem"));
    const Erro erro = teste::erroDe([&] { atualizarAte(218); });
    EXPECT_TRUE(erro.fonte().contains(QLatin1String(" -> BPAtualizarBancoDeDados.AtualizarVersao217, ")))
        << erro.fonte().toStdString();
    EXPECT_EQ(versao(), 217);
    EXPECT_FALSE(tabela(QStringLiteral("Bomba"))->temColuna(QStringLiteral("Ic_PermitirDigitacaoAbastecimento")));
}

// Step 225: a ratio of exactly 500 stays, 500.5 goes with both stock-card
// entries; a withdrawal of 0 units fails the step, leaving 224.
TEST_F(CorrecaoDoCusto, TransferenciasAcimaDe500Apagadas)
{
    for (const bool comZero : {false, true}) {
        SCOPED_TRACE(comZero);
        if (!naVersao(224))
            GTEST_SKIP() << "banco de teste indisponivel";
        produtos();
        transferencia({1, {10, 1, 1, 0}, {11, 3, 500, 0}});
        transferencia({2, {20, 1, 2, 0}, {21, 3, 1001, 0}});
        if (comZero) {
            transferencia({3, {30, 1, 0, 0}, {31, 3, 5, 0}});
            teste::erroDe([&] { atualizarAte(225); });
            EXPECT_EQ(versao(), 224);
            EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM ItemTransfEmbalagem")), QStringList{"3"});
            continue;
        }
        atualizarAte(225);
        EXPECT_EQ(versao(), 225);
        EXPECT_EQ(linhas(QStringLiteral("SELECT No_Transferencia FROM ItemTransfEmbalagem")), QStringList{"1"});
        EXPECT_EQ(linhas(QStringLiteral("SELECT Cd_LancamentoCardex FROM Cardex ORDER BY 1")), (QStringList{"10", "11"}));
    }
}

// More transfers than a 16-bit count holds, through the step: every one
// re-priced, no box, the bar following the count to the last row.
TEST_F(CorrecaoDoCusto, MaisTransferenciasQueUmContadorDe16Bits)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "the count's width is engine-free; SQLite keeps the run short";
    if (!naVersao(217))
        GTEST_SKIP() << "banco de teste indisponivel";
    constexpr int Total = 32800;
    produtos();
    transferencias(iguais(Total));
    atualizarAte(218);
    EXPECT_EQ(versao(), 218);
    EXPECT_EQ(unitariosContados(), (QStringList{"2|32800", "9|32800"}));
    ASSERT_EQ(janelas.size(), 1u);
    const QStringList& chamadas = janelas[0];
    ASSERT_GT(chamadas.size(), 9);
    EXPECT_EQ(chamadas.mid(chamadas.size() - 9),
              (QStringList{"Caption=Corrigindo Custo das transferencias", "Acao=Corrigindo Custo das transferencias ",
                           "Progresso.Value=32799", "Percentual.Caption=100%", "Refresh",
                           "Caption=Corrigindo Custo das transferencias", "Acao=Corrigindo Custo das transferencias ",
                           "Refresh", "Hide"}));
    EXPECT_TRUE(chamadas.contains(QStringLiteral("Progresso.Value=32768")));
}

const QString DaCorrecao = QStringLiteral("[BPAtualizarBancoDeDados.CorrigirPrecoDaTransferencia]");

// The correction called on its own, outside a pass, on a closed
// connection: the brackets it opens and closes, as the system object
// reports each fresh opening ("[dono]") and each close ("[]").
class CorrecaoSozinha : public CorrecaoDoCusto {
protected:
    QStringList corrigir()
    {
        teste::lerEmpresaUsuaria(*sistema);
        QStringList colchetes;
        QObject ouvinte;
        QObject::connect(sistema.get(), &BOSistema::MudouEstadoConexao, &ouvinte,
                         [&](const QString& dono) { colchetes << QLatin1Char('[') + dono + QLatin1Char(']'); });
        BPAtualizarBancoDeDados correcao;
        correcao.setObBOSistema(sistema.get());
        correcao.CorrigirPrecoDaTransferencia();
        return colchetes;
    }
};

// Beside the transfers, entry 1 stands alone and keeps its value 9; the
// window's calls up to the first row's refresh, the last one a hide.
TEST_F(CorrecaoSozinha, UmColcheteSobONomeDaCorrecao)
{
    const struct {
        const char* caso;
        std::vector<Transferencia> transferencias;
        QStringList caixas;
        QStringList primeiraLinha;  // bar and percentage after the first row
        QStringList contados;
    } casos[] = {
        {"no transfer: no window, nothing changed", {}, {}, {}, {"9|1"}},
        {"one transfer: the count reaches the bar's maximum, the bar stays", iguais(1), {}, {}, {"2|1", "9|2"}},
        {"the second of three fails with its box, the third corrected",
         {{1, {10, 1, 1, 24}, {11, 3, 12, 0}}, {2, {20, 1, 1, 24}, {21, 4, 0, 0}}, {3, {30, 1, 2, 24}, {31, 3, 12, 0}}},
         {"Divisão por zero PRODUTO:4"},
         {"Progresso.Value=1", "Percentual.Caption=33%"},
         {"2|1", "4|1", "9|5"}},
        {"1 of 300 is under one half per cent: the label reads % alone", iguais(300), {},
         {"Progresso.Value=1", "Percentual.Caption=%"}, {"2|300", "9|301"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (!naVersao(217))
            GTEST_SKIP() << "banco de teste indisponivel";
        produtos();
        avulso({1, 1, 5, 24});
        transferencias(c.transferencias);
        for (const QString& texto : c.caixas)
            caixas.esperar({texto, QString(), vbOKOnly, vbSemIcone}, vbOK);
        EXPECT_EQ(corrigir(), (QStringList{DaCorrecao, "[]"}));
        EXPECT_EQ(unitariosContados(), c.contados);
        EXPECT_TRUE(sistema->ObVO().Nm_MetodoAbriuConexao.isEmpty());
        if (c.transferencias.empty()) {
            EXPECT_TRUE(janelas.empty());
            continue;
        }
        ASSERT_EQ(janelas.size(), 1u);
        QStringList inicio = janelaDe(int(c.transferencias.size()), {c.primeiraLinha.join(QLatin1Char(';'))});
        inicio.removeLast();
        EXPECT_EQ(janelas[0].mid(0, inicio.size()), inicio);
        EXPECT_EQ(janelas[0].last(), QStringLiteral("Hide"));
        janelas.clear();
    }
}

// A window whose repaint loses the link to the server, as a fallen network
// does: the connection then reports itself closed.
class JanelaQuePerdeALigacao : public AndamentoGravado {
public:
    explicit JanelaQuePerdeALigacao(db::Connection& conexao) : m_conexao(conexao) {}
    void Show() override
    {
        AndamentoGravado::Show();
        m_conexao.Close();
    }
    void Refresh() override
    {
        AndamentoGravado::Refresh();
        m_conexao.Close();
    }

private:
    db::Connection& m_conexao;
};

// Every row opens the connection under the correction's name: after the
// link fell, that opening takes it up again and the row is corrected.
TEST_F(CorrecaoSozinha, CadaLinhaAbreAConexaoSobONomeDaCorrecao)
{
    if (!naVersao(217))
        GTEST_SKIP() << "banco de teste indisponivel";
    produtos();
    transferencias(iguais(3));
    const Andamento::Fabrica anterior =
        Andamento::instalar([this] { return std::make_unique<JanelaQuePerdeALigacao>(conexao()); });
    const QStringList colchetes = corrigir();
    Andamento::instalar(anterior);
    EXPECT_EQ(colchetes, (QStringList{DaCorrecao, DaCorrecao, DaCorrecao, DaCorrecao, "[]"}));
    EXPECT_EQ(unitariosContados(), (QStringList{"2|3", "9|3"}));
}

}  // namespace
