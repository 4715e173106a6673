// The back office's day at station scale on SQLite, in one process: a day of
// 250 dispensings and 400 coupons on four shifts and two fuels (24 and 40 at
// the small size), from the bench's station maker, taken through the office's
// steps three ways, each on a database of its own filled alike:
//  - the screens, offscreen, driven as a person does: the main window's menu
//    items, keys struck at the focused widget, its dialogs answered by keys,
//    the fuel book's preview saved through "Salvar PDF";
//  - the business calls those screens make, without them;
//  - plain statements that read and write the same figures.
// Steps: every shift closed and conferred, the tanks reconciled, the day
// verified, its fuel book generated, the day closed, the fuel book printed
// to PDF. The figures each step leaves must agree on the three databases;
// prints each step's times, its two ratios and the day's totals.
#include "BOCaixa.h"
#include "BOConciliacaoEstoqueSisTubulacao.h"
#include "BOConciliacaoEstoqueTanques.h"
#include "BOEmpresaUsuaria.h"
#include "BOLmc.h"
#include "BOSisTubulacao.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Data.h"
#include "Enumeracoes.h"
#include "DialetoSql.h"
#include "FechamentoDoDia.h"
#include "FormatoBR.h"
#include "JanelaDeRelatorio.h"
#include "PastaDeProgramaTemporaria.h"
#include "RLLmc.h"
#include "Recordset.h"
#include "Relogio.h"
#include "RelogioFalso.h"
#include "Renderizador.h"
#include "TransacaoAberta.h"
#include "VOCaixa.h"
#include "VOConciliacaoEstoqueSisTubulacao.h"
#include "VOConciliacaoEstoqueTanques.h"
#include "VOEmpresaUsuaria.h"
#include "VOSisTubulacao.h"
#include "VOSistema.h"
#include "VisualizadorDeRelatorioQt.h"

#include "Escala.h"
#include "FechamentosDoMes.h"
#include "LinhasDoBanco.h"
#include "PlataformaSemTela.h"
#include "PostoComCaixa.h"
#include "RetaguardaPorTeclas.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

const QDate diaVendido(2025, 3, 3);
const QString rotulo = QStringLiteral("Bench");
constexpr int turnos = 4;
constexpr int estoqueDeAbertura = 20000;  // of each pipe system, the eve's closing
constexpr int funcionarioDoPrimeiroTurno = 10;  // the maker's cashiers, one a shift

QString data(const QDate& d) { return DialetoSql::date(Data::civil(d)); }
QString fimDoDia(const QDate& d) { return DialetoSql::endOfDay(Data::civil(d)); }

TamanhoDoPosto tamanhoDoPosto()
{
    TamanhoDoPosto t;
    t.combustiveis = 2;
    t.bicos = 8;
    t.sistemas = 2;
    t.abastecimentosPorDia = Escala::de(250, 24);
    return t;
}
TamanhoDoCaixa tamanhoDoCaixa()
{
    TamanhoDoCaixa t;
    t.cupons = Escala::de(400, 40);
    t.itensDeLoja = Escala::de(350, 30);
    t.recebimentos = t.cupons;  // every cash sale settled
    t.digitados = 2;
    t.turnos = turnos;
    return t;
}

// ---- The station's day ---------------------------------------------------

// The maker's day on a new database, with what the office's day needs: the
// eve closed, each fuel's opening page and pipe system's stock of the eve,
// the result accounts, the fuel activity; the day's shifts open in the
// forecourt's cash group, their sales concluded and settled, each cashier
// with a name.
void encher(db::Connection& c)
{
    Catalogo::padrao().tornarAtual();
    CriadorBanco(Catalogo::padrao()).criar(c);
    PostoComCaixa posto(c, 1, tamanhoDoPosto(), tamanhoDoCaixa());
    posto.cadastrar();
    posto.prepararFechamento(diaVendido, 1, estoqueDeAbertura);
    // The ledger rows' running values zeroed, as rows never recalculated hold them.
    c.Execute(QStringLiteral("UPDATE Cardex SET Qt_Estoque = 0, Vl_CustoMedio = 0, Vl_CredIcmsMedio = 0"));
    c.Execute(QStringLiteral("INSERT INTO TipoCaixa (Cd_TipoCaixa, Nm_TipoCaixa) VALUES (1, 'PISTA')"));
    c.Execute(QStringLiteral("UPDATE Caixa SET Cd_TipoCaixa = 1, Cd_Situacao = 1, Hr_Abertura = '06:00:00'"));
    c.Execute(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_Caixa IS NOT NULL"));
    c.Execute(QStringLiteral("UPDATE CupomFiscal SET Ic_CupomConcluido = 1"));
    for (int t = 0; t < turnos; ++t) {
        const int funcionario = funcionarioDoPrimeiroTurno + t;
        c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (%1, 'CAIXA %2')").arg(funcionario).arg(t + 1));
        c.Execute(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, %1)").arg(funcionario));
    }
}

// The stock each pipe system holds at the end of the sold day, by plain
// statements: the eve's stock, the day's unloadings and gains, less its
// sales and losses.
std::map<int, double> estoquesDoDia(db::Connection& c)
{
    std::map<int, double> r;
    for (db::Recordset rs = lerDoBanco(c, QStringLiteral("SELECT Cd_SisTubulacao, Qt_Estoque FROM EstoqueSisTubulacao WHERE "
                                                    "Dt_Estoque = %1")
                                         .arg(data(diaVendido.addDays(-1))));
         !rs.Eof(); rs.MoveNext()) {
        const int s = rs.Fields(0).Value().paraLong();
        const auto soma = [&](const QString& sql) { return numeroDoBanco(valorDoBanco(c, sql.arg(s))); };
        const auto doCardex = [&](int tipo) {
            return numeroDoBanco(valorDoBanco(c, QStringLiteral("SELECT SUM(Qt_Unidade) FROM Cardex WHERE Cd_SisTubulacao = %1 AND "
                                                  "No_Tipo = %2 AND Dt_Emissao = %3")
                                       .arg(s)
                                       .arg(tipo)
                                       .arg(data(diaVendido))));
        };
        const double entradas = soma(QStringLiteral("SELECT SUM(D.Qt_UnidadeDescarga) FROM Descarga D INNER JOIN "
                                                    "NotaEntrada N ON N.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND "
                                                    "N.No_Entrada = D.No_Entrada INNER JOIN Tanque T ON "
                                                    "T.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND T.No_Tanque = "
                                                    "D.No_Tanque WHERE T.Cd_SisTubulacao = %1 AND N.Dt_Entrega = ") +
                                     data(diaVendido));
        const double saidas = soma(QStringLiteral("SELECT SUM(A.Qt_Litros) FROM Abastecimento A INNER JOIN Bomba B ON "
                                                  "B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND B.De_EnderecoLogicoBico "
                                                  "= A.De_EnderecoLogicoBico WHERE B.Cd_SisTubulacao = %1 AND "
                                                  "A.Ic_Afericao = 0 AND A.Dt_Termino BETWEEN ") +
                                   data(diaVendido) + QStringLiteral(" AND ") + fimDoDia(diaVendido));
        r[s] = numeroDoBanco(rs.Fields(1).Value()) + entradas + doCardex(11) - saidas - doCardex(21);
    }
    return r;
}

// What the gauge reads in each tank: its pipe system's stock shared out
// between the system's tanks in whole litres, the last taking the rest.
struct Medida {
    int tanque;
    int litros;
};
std::vector<Medida> medidas;

void medirTanques(db::Connection& c)
{
    const std::map<int, double> estoques = estoquesDoDia(c);
    for (const auto& [sistema, estoque] : estoques) {
        const QStringList tanques =
            camposDoBanco(c, QStringLiteral("SELECT No_Tanque FROM Tanque WHERE Cd_SisTubulacao = %1 ORDER BY No_Tanque")
                          .arg(sistema),
                   0);
        int restante = static_cast<int>(std::lround(estoque));
        for (int i = 0; i < tanques.size(); ++i) {
            const int litros = i + 1 == tanques.size() ? restante : restante / static_cast<int>(tanques.size() - i);
            medidas.push_back({tanques[i].toInt(), litros});
            restante -= litros;
        }
    }
}

// ---- What the steps leave --------------------------------------------------

const char* const Passos[] = {"caixas", "tanques", "verificacao", "livro", "fechamento", "impressao"};
constexpr int NumeroDePassos = static_cast<int>(std::size(Passos));

// The figures a step writes, as the three paths must all leave them.
QStringList figuras(db::Connection& c, int passo)
{
    switch (passo) {
    case 0:
        return camposDoBanco(c, QStringLiteral("SELECT Cd_Caixa, Cd_Situacao, Vl_TotCombustiveisVend, Vl_TotProdutosVend, "
                                        "Vl_TotServicos, Vl_DescontoCF, Vl_Recebimentos, Vl_Suprimento, "
                                        "Vl_TotContasRec, Vl_VendaCredito, Vl_AbastecimentosPendentes, "
                                        "Vl_OutrosDebitos, Vl_OutrosCreditos, Vl_TotDebitos, Vl_TotCreditos FROM Caixa "
                                        "ORDER BY Cd_Caixa"));
    case 1:
        return camposDoBanco(c, QStringLiteral("SELECT No_Tanque, Qt_Estoque FROM ConciliacaoEstoqueTanques ORDER BY No_Tanque"), 1) +
               camposDoBanco(c, QStringLiteral("SELECT Cd_SisTubulacao, Qt_Diferenca FROM ConciliacaoEstoqueSisTubulacao "
                                        "ORDER BY Cd_SisTubulacao"),
                      1) +
               camposDoBanco(c, QStringLiteral("SELECT Cd_SisTubulacao, Qt_Diferenca FROM SisTubulacao ORDER BY Cd_SisTubulacao"), 1);
    case 3:
        return FechamentosDoMes::paginasDoDia(c, diaVendido);
    case 4:
        return FechamentosDoMes::fechamentos(c);
    default:
        return {};
    }
}

// What a step's texts must say for the day to have gone through.

// The PDF's text as pdftotext lays it out.
QString textoDoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What a printed fuel book must show: each fuel's name, the day, and each
// page's day sale as the page formats it.
QString conferirImpressao(db::Connection& c, const QString& pdf)
{
    const QString texto = textoDoPdf(pdf);
    QStringList faltam;
    QStringList esperados{diaVendido.toString(QStringLiteral("dd/MM/yyyy"))};
    for (db::Recordset rs = lerDoBanco(c, QStringLiteral("SELECT P.Nm_Produto, L.Qt_VendaDia FROM Lmc L INNER JOIN Produto P "
                                                    "ON P.Cd_PessoaUsuaria = L.Cd_PessoaUsuaria AND P.Cd_Produto = "
                                                    "L.Cd_Produto WHERE L.Dt_Lmc = %1 ORDER BY P.Nm_Produto")
                                         .arg(data(diaVendido)));
         !rs.Eof(); rs.MoveNext())
        esperados << rs.Fields(0).Value().paraString()
                  << FormatoBR::numero(numeroDoBanco(rs.Fields(1).Value()), QStringLiteral("###,###,##0.0")).trimmed();
    for (const QString& e : esperados)
        if (!texto.contains(e))
            faltam << e;
    return faltam.isEmpty() ? QStringLiteral("pdf com ") + esperados.join(QStringLiteral(", "))
                            : QStringLiteral("faltam no pdf: ") + faltam.join(QStringLiteral(", "));
}

// ---- The three paths -------------------------------------------------------

// One way through the office's day, on a database of its own.
class Caminho {
public:
    virtual ~Caminho() = default;
    virtual void fecharCaixas() = 0;
    virtual void conciliarTanques() = 0;
    virtual void verificarDia() = 0;
    virtual void gerarLivro() = 0;
    virtual void fecharDia() = 0;
    virtual void imprimirLivro() = 0;
    // A connection of the path's database for the figures.
    virtual db::Connection& conexao() = 0;

    // What a step's run said, the pass or the failure's text.
    QString desfechos[NumeroDePassos];
    // Where the fuel book is printed.
    QString pdf() const { return pasta.filePath(QStringLiteral("lmc.pdf")); }

private:
    QTemporaryDir pasta;
};

// ---- The screens: keys at the focused widget ----

using Teclas = RetaguardaPorTeclas;

class PelasTelas : public Caminho {
public:
    PelasTelas()
    {
        banco.apontar(leitor.ObVO());
        leitor.AbrirConexao(rotulo);
        encher(conexao());
        medirTanques(conexao());
        VisualizadorDeRelatorio::instalar(&visualizador);
        tela = std::make_unique<RetaguardaPorTeclas>(banco, programa.caminho(QStringLiteral("compartilhado")),
                                                     std::initializer_list<const char*>{
                                                         "FlMFecCai_A", "FlmCaixaConferencia_U", "FlEFecDiario_I"});
    }
    ~PelasTelas() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<JanelaDeRelatorio*>(w))
                delete w;
        tela.reset();
        VisualizadorDeRelatorio::instalar(nullptr);
        leitor.FecharConexao(rotulo);
    }

    db::Connection& conexao() override { return leitor.ObVO().ConnectionDb(); }

    // In "Caixa Vendas/Recebimento Contas", altering: each shift's key typed,
    // the search button pressed by Space, "FECHADO" picked (stored at once), then "CONFERIDO", concluded.
    void fecharCaixas() override
    {
        tela->menu("mnuCadCaixa");
        for (int t = 0; t < turnos; ++t) {
            tela->menu("mnuEdicaoAlterar");
            Teclas::digitar(QString::number(funcionarioDoPrimeiroTurno + t));
            Teclas::teclar(Qt::Key_Return);
            Teclas::digitarData(diaVendido);
            Teclas::teclar(Qt::Key_Return);
            Teclas::digitar(QString::number(t + 1));
            Teclas::teclar(Qt::Key_Return);
            Teclas::teclar(Qt::Key_Space);
            if (!Teclas::irPara(QStringLiteral("Cd_Situacao"), Qt::Key_Tab))
                Teclas::tropecar(QStringLiteral("shift %1: the situation list never had the focus (%2)")
                                     .arg(t + 1)
                                     .arg(Teclas::foco()));
            for (const char* letra : {"F", "C"}) {
                // A letter struck soon after the last one would extend its search.
                QTest::qWait(QApplication::keyboardInputInterval() + 1);
                Teclas::digitar(QLatin1String(letra));
            }
            tela->menu("mnuEdicaoConcluir");
        }
        tela->fecharTelas();
        desfechos[0] = tela->tirarCaixas();
    }

    // "Conciliação dos Tanques": each tank's litres typed, computed, concluded.
    void conciliarTanques() override
    {
        tela->menu("mnuMovConciliacaoEstoquesDeCombustiveis");
        for (const Medida& m : medidas) {
            Teclas::pressionar("cmdIncluir");
            Teclas::digitar(QString::number(m.tanque));
            Teclas::irPara(QStringLiteral("Qt_EstoqueTanque"));
            Teclas::digitar(QString::number(m.litros));
            Teclas::teclar(Qt::Key_Return);
            Teclas::teclar(Qt::Key_Return);
            Teclas::pressionar("cmdConcluir");
        }
        Teclas::pressionar("cmdApurar");
        Teclas::pressionar("cmdConcluirConciliacao");
        tela->fecharTelas();
        desfechos[1] = tela->tirarCaixas();
    }

    // "Conferência" of the day closing, the period as preset.
    void verificarDia() override { desfechos[2] = tela->comandoDoDia("mnuMovConferenciaMovimentoDiario", "PeriodoDiaMesAno"); }
    void gerarLivro() override { desfechos[3] = tela->comandoDoDia("mnuLmcInclusao", "PeriodoDiaMesAno"); }
    void fecharDia() override { desfechos[4] = tela->comandoDoDia("mnuMovFechamentoDiario", "PeriodoFechamentoDiario"); }

    // "Relatório" > "Lmc" for the day with page numbers, the preview saved
    // through "Salvar PDF" and its file dialog.
    void imprimirLivro() override
    {
        tela->esperar(QStringLiteral("PeriodoDiaMesAno"), [] {
            Teclas::digitarData(diaVendido);
            Teclas::teclar(Qt::Key_Return);
            Teclas::digitarData(diaVendido);
            Teclas::teclar(Qt::Key_O, Qt::AltModifier);
        });
        tela->esperar(QStringLiteral("OpcoesImpressaoLmc"), [] {
            Teclas::teclar(Qt::Key_Tab);
            Teclas::teclar(Qt::Key_Space);
        });
        tela->menu("mnuRelAdmLMC");
        if (!tela->salvarPrevia(pdf())) {
            desfechos[5] = QStringLiteral("sem prévia ") + tela->tirarCaixas();
            return;
        }
        desfechos[5] = tela->tirarCaixas();
    }

private:
    teste::PastaDeProgramaTemporaria programa;
    teste::BancoDeTeste banco;
    BOSistema leitor;
    VisualizadorDeRelatorioQt visualizador;
    std::unique_ptr<RetaguardaPorTeclas> tela;
};

// ---- The business calls the screens make ----

// The reports' viewer of the business path: the document saved as PDF.
class PdfDoDocumento : public VisualizadorDeRelatorio {
public:
    explicit PdfDoDocumento(QString caminho) : m_caminho(std::move(caminho)), m_anterior(instalar(this)) {}
    ~PdfDoDocumento() override { instalar(m_anterior); }
    PdfDoDocumento(const PdfDoDocumento&) = delete;
    PdfDoDocumento& operator=(const PdfDoDocumento&) = delete;
    void mostrar(std::shared_ptr<const Documento> documento) override { Renderizador::salvarPdf(*documento, m_caminho); }

private:
    QString m_caminho;
    VisualizadorDeRelatorio* m_anterior;
};

class PelosObjetos : public Caminho {
public:
    PelosObjetos()
    {
        banco.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = 1;
        sistema.AbrirConexao(rotulo);
        encher(conexao());
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
    }
    ~PelosObjetos() override { sistema.FecharConexao(rotulo); }

    db::Connection& conexao() override { return sistema.ObVO().ConnectionDb(); }

    // As the screen: the shift read, recomputed and stored closed, then
    // altered to conferred.
    void fecharCaixas() override
    {
        for (int t = 0; t < turnos; ++t) {
            BOCaixa caixa;
            caixa.setObBOSistema(&sistema);
            caixa.ObVO().Cd_PessoaUsuaria = 1;
            caixa.ObVO().Cd_Caixa = t + 1;
            caixa.Consultar();
            caixa.ObVO().Cd_Situacao = Cd_SituacaoFechado;
            caixa.CalcularCaixa();
            {
                TransacaoAberta transacao(sistema.ObVO(), rotulo);
                caixa.Salvar(false);
                transacao.gravar();
            }
            caixa.Consultar();
            caixa.ObVO().Cd_Situacao = Cd_SituacaoConferido;
            caixa.Alterar();
        }
    }

    // Each measurement included, the pipe systems' stock computed, then
    // each one's difference and reconciliation row in one transaction.
    void conciliarTanques() override
    {
        const QDateTime momento = Relogio::atual().agoraEmSegundos();
        BOConciliacaoEstoqueTanques conciliacao;
        conciliacao.setObBOSistema(&sistema);
        for (const Medida& m : medidas) {
            VOConciliacaoEstoqueTanques& vo = conciliacao.ObVO();
            vo.Default();
            vo.Cd_PessoaUsuaria = 1;
            vo.setNo_Tanque(static_cast<uint8_t>(m.tanque));
            vo.Dt_Conciliacao = momento;
            vo.Qt_Estoque = static_cast<float>(m.litros);
            conciliacao.Incluir();
        }
        BOLmc lmc;
        lmc.setObBOSistema(&sistema);
        lmc.ObVO().Cd_PessoaUsuaria = 1;
        QString resultado;
        if (!lmc.CalcularEstoqueSistemaTubulacao(false, false, resultado, nullptr)) {
            desfechos[1] = resultado;
            return;
        }
        TransacaoAberta transacao(sistema.ObVO(), rotulo);
        conciliacao.ObVO().Cd_PessoaUsuaria = 1;
        conciliacao.ObVO().Dt_Conciliacao = momento;
        db::Recordset rs = conciliacao.DiferencasRs();
        BOSisTubulacao sisTubulacao;
        sisTubulacao.setObBOSistema(&sistema);
        BOConciliacaoEstoqueSisTubulacao porSistema;
        porSistema.setObBOSistema(&sistema);
        for (; !rs.Eof(); rs.MoveNext()) {
            const auto codigo = static_cast<uint8_t>(rs.valor(QStringLiteral("Cd_SisTubulacao")).paraLong());
            const double diferenca = rs.valor(QStringLiteral("Qt_Diferenca")).paraDouble();
            VOSisTubulacao& s = sisTubulacao.ObVO();
            s.Default();
            s.Cd_PessoaUsuaria = 1;
            s.Cd_SisTubulacao = codigo;
            sisTubulacao.Consultar(false);
            s.Qt_Diferenca = diferenca;
            sisTubulacao.Alterar();
            VOConciliacaoEstoqueSisTubulacao& c = porSistema.ObVO();
            c.Default();
            c.Cd_PessoaUsuaria = 1;
            c.setCd_SisTubulacao(codigo);
            c.Dt_Conciliacao = Relogio::atual().agoraEmSegundos();
            c.Qt_Diferenca = static_cast<float>(diferenca);
            porSistema.Incluir();
        }
        rs.Close();
        transacao.gravar();
    }

    void verificarDia() override
    {
        FechamentoDoDia fechamento(sistema);
        QString texto;
        desfechos[2] = fechamento.verificarDia(Data::civil(diaVendido), texto) ? FechamentosDoMes::Verificado : texto;
    }

    void gerarLivro() override { desfechos[3] = FechamentosDoMes::gerarLivroPelosObjetos(sistema, diaVendido); }
    void fecharDia() override { desfechos[4] = FechamentosDoMes::fecharDiaPelosObjetos(sistema, diaVendido); }

    void imprimirLivro() override
    {
        PdfDoDocumento visualizador(pdf());
        RLLmc relatorio;
        relatorio.setObBOSistema(sistema);
        relatorio.ImprimirLmcTodosCombustiveis(Data::civil(diaVendido), Data::civil(diaVendido), true);
    }

private:
    teste::BancoDeTeste banco;
    BOSistema sistema;
};

// ---- Plain statements ----

// A shift's sold items, alike ones counted together.
const QString itensDoTurno = QStringLiteral(
    "SELECT I.Qt_Unidade, I.Vl_UnitVenda, P.No_Tipo, P.Fl_VendBomba, COUNT(*) FROM ItemCupomFiscal I INNER JOIN "
    "CupomFiscal C ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora AND "
    "C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao INNER JOIN Produto P ON "
    "P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND P.Cd_Produto = I.Cd_Produto WHERE C.Cd_Caixa = %1 AND "
    "C.Ic_Excluido = 0 AND I.Ic_Excluido = 0 AND P.No_Tipo IN (1, 2) GROUP BY I.Qt_Unidade, I.Vl_UnitVenda, "
    "P.No_Tipo, P.Fl_VendBomba");

// An item's value as the shift counts it: to the ten-thousandth, then to
// the cent with halves to even.
double centavosPares(double valor) { return std::nearbyint(std::round(valor * 10000) / 100) / 100; }

class PorComandos : public Caminho {
public:
    PorComandos()
    {
        banco.apontar(sistema.ObVO());
        sistema.AbrirConexao(rotulo);
        encher(conexao());
    }
    ~PorComandos() override { sistema.FecharConexao(rotulo); }

    db::Connection& conexao() override { return sistema.ObVO().ConnectionDb(); }

    // Each shift's totals summed from its rows and stored with its
    // situation, conferred.
    void fecharCaixas() override
    {
        conexao().BeginTrans();
        for (int caixa = 1; caixa <= turnos; ++caixa) {
            const auto soma = [&](const QString& sql) { return numeroDoBanco(valorDoBanco(conexao(), sql.arg(caixa))); };
            double combustiveis = 0, produtos = 0, servicos = 0;
            for (db::Recordset rs = lerDoBanco(conexao(), itensDoTurno.arg(caixa)); !rs.Eof(); rs.MoveNext()) {
                const double item = centavosPares(numeroDoBanco(rs.Fields(0).Value()) * numeroDoBanco(rs.Fields(1).Value())) *
                                    rs.Fields(4).Value().paraLong();
                (rs.Fields(2).Value().paraLong() == 2 ? servicos
                 : rs.Fields(3).Value().paraLong() != 0 ? combustiveis
                                                         : produtos) += item;
            }
            const double descontos = soma(QStringLiteral("SELECT SUM(Vl_DescontoCF) FROM CupomFiscal WHERE Cd_Caixa = %1 "
                                                         "AND Ic_Excluido = 0"));
            const QString recebido = QStringLiteral("SELECT SUM(Vl_Recebimento) FROM Recebimento WHERE Cd_Caixa = %1");
            const double recebimentos = soma(recebido);
            const double suprimentos = soma(recebido + QStringLiteral(" AND Ic_Suprimento <> 0"));
            const double contas = soma(recebido + QStringLiteral(" AND Tp_DocDebito = 10"));
            const double credito = soma(QStringLiteral("SELECT SUM(Vl_TotalLiquido) FROM CupomFiscal WHERE Cd_Caixa = %1 "
                                                       "AND Ic_Excluido = 0 AND Tp_Venda BETWEEN 10 AND 20"));
            const double pendentes =
                soma(QStringLiteral("SELECT SUM(Vl_Total) FROM Abastecimento WHERE Cd_Caixa = %1 AND Ic_Baixado = 0"));
            const QString divergencias = QStringLiteral(
                "SELECT SUM(D.Vl_Divergencia) FROM DivergenciaCaixa D INNER JOIN TipoDivergenciaCaixa T ON "
                "T.Cd_TipoDivergenciaCaixa = D.Cd_TipoDivergenciaCaixa WHERE D.Cd_Caixa = %1 AND "
                "T.No_NaturezaDivergencia = ");
            const double outrosDebitos = soma(divergencias + QString::number(TipoLancamentoDebito));
            const double outrosCreditos = soma(divergencias + QString::number(TipoLancamentoCredito));
            const double debitos =
                produtos + servicos + combustiveis + contas + pendentes + suprimentos - descontos + outrosDebitos;
            const double creditos = recebimentos + credito + outrosCreditos;
            const auto n = [](double v) { return DialetoSql::number(std::round(v * 100) / 100); };
            conexao().Execute(
                QStringLiteral("UPDATE Caixa SET Cd_Situacao = %1, Vl_TotCombustiveisVend = %2, Vl_TotProdutosVend = %3, "
                               "Vl_TotServicos = %4, Vl_DescontoCF = %5, Vl_Recebimentos = %6, Vl_Suprimento = %7, "
                               "Vl_TotContasRec = %8, Vl_VendaCredito = %9, Vl_AbastecimentosPendentes = %10, "
                               "Vl_OutrosDebitos = %11, Vl_OutrosCreditos = %12, Vl_TotDebitos = %13, "
                               "Vl_TotCreditos = %14 WHERE Cd_Caixa = %15")
                    .arg(static_cast<int>(Cd_SituacaoConferido))
                    .arg(n(combustiveis), n(produtos), n(servicos), n(descontos), n(recebimentos), n(suprimentos),
                         n(contas), n(credito))
                    .arg(n(pendentes), n(outrosDebitos), n(outrosCreditos), n(debitos), n(creditos))
                    .arg(caixa));
        }
        conexao().CommitTrans();
    }

    // The measurements, and each pipe system's difference from its stock.
    void conciliarTanques() override
    {
        const QString momento = DialetoSql::dateTime(Relogio::atual().agoraEmSegundos());
        const std::map<int, double> estoques = estoquesDoDia(conexao());
        conexao().BeginTrans();
        for (const Medida& m : medidas)
            conexao().Execute(QStringLiteral("INSERT INTO ConciliacaoEstoqueTanques (Cd_PessoaUsuaria, No_Tanque, "
                                             "Dt_Conciliacao, Qt_Estoque) VALUES (1, %1, %2, %3)")
                                  .arg(m.tanque)
                                  .arg(momento)
                                  .arg(m.litros));
        for (const auto& [sistemaDeTubulacao, estoque] : estoques) {
            const double fisico = numeroDoBanco(valorDoBanco(conexao(), QStringLiteral("SELECT SUM(C.Qt_Estoque) FROM "
                                                                         "ConciliacaoEstoqueTanques C INNER JOIN Tanque T "
                                                                         "ON T.No_Tanque = C.No_Tanque WHERE "
                                                                         "T.Cd_SisTubulacao = %1")
                                                              .arg(sistemaDeTubulacao)));
            const QString diferenca = QString::number(fisico - estoque, 'g', 17);
            conexao().Execute(QStringLiteral("UPDATE SisTubulacao SET Qt_Diferenca = %1 WHERE Cd_SisTubulacao = %2")
                                  .arg(diferenca)
                                  .arg(sistemaDeTubulacao));
            conexao().Execute(QStringLiteral("INSERT INTO ConciliacaoEstoqueSisTubulacao (Cd_PessoaUsuaria, "
                                             "Cd_SisTubulacao, Dt_Conciliacao, Qt_Diferenca) VALUES (1, %1, %2, %3)")
                                  .arg(sistemaDeTubulacao)
                                  .arg(momento, diferenca));
        }
        conexao().CommitTrans();
    }

    void verificarDia() override { desfechos[2] = FechamentosDoMes::verificarDiaAMao(conexao(), diaVendido); }
    void gerarLivro() override { desfechos[3] = FechamentosDoMes::gerarLivroAMao(conexao(), diaVendido); }
    void fecharDia() override { desfechos[4] = FechamentosDoMes::fecharDiaAMao(conexao(), diaVendido); }

    // The pages' figures read and drawn, a page each.
    void imprimirLivro() override
    {
        QPdfWriter escritor(pdf());
        QPainter pintor(&escritor);
        QFont fonte(QStringLiteral("Arial"));
        fonte.setPointSize(10);
        pintor.setFont(fonte);
        bool primeira = true;
        for (db::Recordset rs = lerDoBanco(conexao(), QStringLiteral("SELECT P.Nm_Produto, L.Dt_Lmc, L.No_Pagina, "
                                                                "L.Qt_VendaDia, L.Vl_VendasDia FROM Lmc L INNER JOIN "
                                                                "Produto P ON P.Cd_PessoaUsuaria = L.Cd_PessoaUsuaria "
                                                                "AND P.Cd_Produto = L.Cd_Produto WHERE L.Dt_Lmc = %1 "
                                                                "ORDER BY P.Nm_Produto")
                                                     .arg(data(diaVendido)));
             !rs.Eof(); rs.MoveNext(), primeira = false) {
            if (!primeira)
                escritor.newPage();
            const QString formato = QStringLiteral("###,###,##0.0");
            const QStringList textos{rs.Fields(0).Value().paraString(),
                                     rs.Fields(1).Value().paraData().toString(QStringLiteral("dd/MM/yyyy")),
                                     QString::number(rs.Fields(2).Value().paraLong()),
                                     FormatoBR::numero(numeroDoBanco(rs.Fields(3).Value()), formato).trimmed(),
                                     FormatoBR::numero(numeroDoBanco(rs.Fields(4).Value()), formato).trimmed()};
            int y = 400;
            for (const QString& t : textos)
                pintor.drawText(400, y += 300, t);
        }
        pintor.end();
    }

private:
    teste::BancoDeTeste banco;
    BOSistema sistema;
};

// ---- The run ---------------------------------------------------------------

using Tempos = std::array<double, NumeroDePassos>;

// What each path left and said, step by step.
struct Rastro {
    Tempos ms{};
    std::array<QStringList, NumeroDePassos> figuras;
    std::array<QString, NumeroDePassos> desfechos;
};

// The steps in the order of the day, as Passos names them.
void (Caminho::*const etapas[NumeroDePassos])() = {&Caminho::fecharCaixas, &Caminho::conciliarTanques,
                                                   &Caminho::verificarDia, &Caminho::gerarLivro,
                                                   &Caminho::fecharDia,    &Caminho::imprimirLivro};

// Each step timed, then its figures read before the next step moves them.
template <class C>
Rastro rodar()
{
    C caminho;
    Rastro r;
    for (int p = 0; p < NumeroDePassos; ++p) {
        QElapsedTimer relogio;
        relogio.start();
        Caminho& passo = caminho;
        (passo.*etapas[p])();
        r.ms[p] = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
        r.figuras[p] = p == 5 ? QStringList{conferirImpressao(caminho.conexao(), caminho.pdf())}
                              : figuras(caminho.conexao(), p);
        r.desfechos[p] = caminho.desfechos[p];
    }
    return r;
}

// The step's outcome as the day calls for it, on every path.
bool passou(int passo, const QString& desfecho)
{
    switch (passo) {
    case 2: return desfecho == FechamentosDoMes::Verificado;
    case 3: return desfecho.startsWith(FechamentosDoMes::LivroGerado);
    case 4: return desfecho == FechamentosDoMes::DiaFechado;
    default: return desfecho.isEmpty();
    }
}

double razao(double a, double b) { return b > 0 ? a / b : 0; }

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    qputenv("VEXO_TEST_BD", "sqlite");
    QApplication app(argc, argv);
    // The situation list's letters are struck apart, each a search of its own.
    QApplication::setKeyboardInputInterval(1);
    RelogioFalso relogio(Data::civil(diaVendido.addDays(1), QTime(9, 0)));
    // The tanks' readings come from the first database filled.
    const Rastro telas = rodar<PelasTelas>();
    const Rastro objetos = rodar<PelosObjetos>();
    const Rastro comandos = rodar<PorComandos>();
    bool concordam = true;
    std::printf("%-12s %10s %10s %10s %8s %8s\n", "step", "screens", "business", "plain", "scr/bus", "bus/pln");
    double somas[3] = {0, 0, 0};
    for (int p = 0; p < NumeroDePassos; ++p) {
        const bool iguais = telas.figuras[p] == objetos.figuras[p] && objetos.figuras[p] == comandos.figuras[p] &&
                            (p != 5 || telas.figuras[p].value(0).startsWith(QStringLiteral("pdf com ")));
        const bool passaram = passou(p, telas.desfechos[p]) && passou(p, objetos.desfechos[p]) &&
                              passou(p, comandos.desfechos[p]);
        std::printf("%-12s %10.1f %10.1f %10.1f %8.2f %8.2f%s\n", Passos[p], telas.ms[p], objetos.ms[p],
                    comandos.ms[p], razao(telas.ms[p], objetos.ms[p]), razao(objetos.ms[p], comandos.ms[p]),
                    iguais && passaram ? "" : "  DISAGREE");
        if (!iguais) {
            for (qsizetype i = 0; i < std::max({telas.figuras[p].size(), objetos.figuras[p].size(),
                                                comandos.figuras[p].size()});
                 ++i) {
                const QString a = telas.figuras[p].value(i), b = objetos.figuras[p].value(i),
                              c = comandos.figuras[p].value(i);
                if (a != b || b != c) {
                    std::printf("  first difference:\n    screens:  %s\n    business: %s\n    plain:    %s\n",
                                qPrintable(a.left(400)), qPrintable(b.left(400)), qPrintable(c.left(400)));
                    break;
                }
            }
        }
        if (!passaram)
            std::printf("  said:\n    screens:  %s\n    business: %s\n    plain:    %s\n",
                        qPrintable(telas.desfechos[p].left(600)), qPrintable(objetos.desfechos[p].left(600)),
                        qPrintable(comandos.desfechos[p].left(600)));
        concordam = concordam && iguais && passaram;
        somas[0] += telas.ms[p];
        somas[1] += objetos.ms[p];
        somas[2] += comandos.ms[p];
    }
    std::printf("%-12s %10.1f %10.1f %10.1f %8.2f %8.2f\n", "day (ms)", somas[0], somas[1], somas[2],
                razao(somas[0], somas[1]), razao(somas[1], somas[2]));
    std::printf("targets: screens at most 1.5 x the business calls, the business calls at most 5 x the plain "
                "statements\n");
    if (const QStringList& tropecos = RetaguardaPorTeclas::tropecos(); !tropecos.isEmpty()) {
        std::printf("driving the screens: %s\n", qPrintable(tropecos.join(QStringLiteral("; "))));
        concordam = false;
    }
    if (!concordam)
        std::printf("The paths disagree.\n");
    return concordam ? 0 : 1;
}
