// The Sintegra file of a month of the bench station (31 days; 2 at the
// small size), on the engine the tests use (VEXO_TEST_BD):
// - through the main window's "Sintegra" › "Inicial" entry, its period and
//   save dialogs answered through their controls, every box taken;
// - by BPExportacaoSintegra.ExportaSintegra called alone with the same
//   period, file and user;
// - by plain grouped queries giving the sums the file's records carry
//   (the printers' days, the month's fuel items per product).
// Both exports must write the same bytes, the command saying only that it
// ended well; the sums read back from the file by the tests' reader must be
// the queries'. Prints each in ms and the ratios.
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BPExportacaoSintegra.h"
#include "BancoDeTeste.h"
#include "CaixaQueAnota.h"
#include "Catalogo.h"
#include "Connection.h"
#include "DTPicker.h"
#include "DialetoSql.h"
#include "ExecutorModal.h"
#include "LeitorDeRegistrosFiscais.h"
#include "ModuleVarnelo.h"
#include "PastaDeProgramaTemporaria.h"
#include "PeriodoDiaMesAno.h"
#include "Principal.h"
#include "Recordset.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "Variant.h"

#include "Escala.h"
#include "MesDoSintegra.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

const QString usuario = QStringLiteral("GERENTE");

QDateTime inicio()
{
    return MesDoSintegra::dia(0);
}
QDateTime fim()
{
    return MesDoSintegra::dia(MesDoSintegra::dias() - 1);
}

// The module on the tests' database holding the month, its user GERENTE.
struct Modulo {
    teste::PastaDeProgramaTemporaria pasta;
    teste::BancoDeTeste banco;

    Modulo()
    {
        Catalogo::padrao().tornarAtual();
        ModuleVarnelo::IniciarVariaveisGlobais();
        BOSistema& sistema = ModuleVarnelo::ObBOSistema();
        banco.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = MesDoSintegra::empresa;
        sistema.AbrirConexao(QStringLiteral("Bench"));
        MesDoSintegra::escrever(sistema.ObVO().ConnectionDb());
        sistema.FecharConexao(QStringLiteral("Bench"));
        ModuleVarnelo::ConsultarEmpresaUsuaria();
        VOUsuario& vo = ModuleVarnelo::ObBOUsuario().ObVO();
        vo.Cd_PessoaUsuaria = MesDoSintegra::empresa;
        vo.Nm_Usuario = usuario;
    }
    ~Modulo() { ModuleVarnelo::Descarregar(); }

    QString arquivo(const char* nome) const { return pasta.caminho(QLatin1String(nome)); }
};

std::unique_ptr<Modulo> oModulo;

Modulo& modulo()
{
    if (!oModulo)
        oModulo = std::make_unique<Modulo>();
    return *oModulo;
}

// The command's dialogs answered through their controls: the month in the
// period dialog and "&Ok"; the file's name in the save dialog, accepted.
class DialogosDaBancada : public ExecutorModal {
public:
    explicit DialogosDaBancada(QString arquivo) : m_arquivo(std::move(arquivo)), m_anterior(instalar(this)) {}
    ~DialogosDaBancada() override { instalar(m_anterior); }
    DialogosDaBancada(const DialogosDaBancada&) = delete;
    DialogosDaBancada& operator=(const DialogosDaBancada&) = delete;

    QStringList vistos;

protected:
    int rodar(QDialog& dialogo) override
    {
        vistos << dialogo.objectName();
        if (auto* periodo = qobject_cast<PeriodoDiaMesAno*>(&dialogo)) {
            periodo->Dt_Inicial()->setValue(inicio());
            periodo->Dt_Final()->setValue(fim());
            periodo->findChild<QPushButton*>(QStringLiteral("CmdOk"))->click();
            return 0;
        }
        if (auto* salvar = qobject_cast<QFileDialog*>(&dialogo)) {
            salvar->selectFile(m_arquivo);
            return QDialog::Accepted;
        }
        return QDialog::Rejected;
    }

private:
    QString m_arquivo;
    ExecutorModal* m_anterior;
};

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::map<std::string, QByteArray> bytes;
QStringList caixasDoComando, caixasDaExportacao, dialogosDoComando;

void BM_PeloComando(benchmark::State& state)
{
    Modulo& m = modulo();
    const QString arquivo = m.arquivo("comando.txt");
    DialogosDaBancada dialogos(arquivo);
    teste::CaixaQueAnota caixas;
    Principal janela;
    QAction* entrada = janela.menuBar()->findChild<QAction*>(QStringLiteral("mnuExpFisSintegraInicial"));
    if (!entrada || !entrada->isEnabled()) {
        state.SkipWithError("the menu entry is missing or disabled");
        return;
    }
    for (auto _ : state) {
        QFile::remove(arquivo);
        entrada->trigger();
    }
    caixasDoComando = caixas.textos;
    dialogosDoComando = dialogos.vistos;
    bytes["comando"] = conteudo(arquivo);
}

void BM_ExportaSintegra(benchmark::State& state)
{
    Modulo& m = modulo();
    const QString arquivo = m.arquivo("exportacao.txt");
    teste::CaixaQueAnota caixas;
    for (auto _ : state) {
        QFile::remove(arquivo);
        BPExportacaoSintegra exportacao;
        exportacao.setObBOSistema(&ModuleVarnelo::ObBOSistema());
        exportacao.setIc_Retificacao(Nao);
        exportacao.setDs_Caminho(arquivo);
        exportacao.setNm_Funcionario(usuario);
        exportacao.setDt_Inicial(inicio());
        exportacao.setDt_Final(fim());
        if (!exportacao.ExportaSintegra())
            state.SkipWithError("the export failed");
    }
    caixasDaExportacao = caixas.textos;
    bytes["exportacao"] = conteudo(arquivo);
}

// A named figure of the file: a record type's lines or a field's sum.
using Somas = std::map<std::string, int64_t>;

// The sums the file's records carry, as the tests' reader reads them.
Somas somasDoArquivo(const QByteArray& arquivo)
{
    Somas s;
    for (const teste::RegistroFiscalLido& r :
         teste::LeitorDeRegistrosFiscais::lerArquivo(arquivo, teste::LeitorDeRegistrosFiscais::Arquivo::Sintegra)) {
        const std::string tipo = r.tipo().toStdString();
        ++s[tipo + " lines"];
        if (tipo == "60R") {
            s["60R quantity"] += r.inteiro(QStringLiteral("Quantidade"));
            s["60R value"] += r.inteiro(QStringLiteral("Valor"));
        } else if (tipo == "50") {
            s["50 total value"] += r.inteiro(QStringLiteral("ValorTotal"));
        } else if (tipo == "54") {
            s["54 product value"] += r.inteiro(QStringLiteral("ValorDoProduto"));
        }
    }
    return s;
}

// An item's value in cents, halves to the even cent, as the file rounds it.
QString centavosAoPar(const QString& valor)
{
    const QString v = QStringLiteral("(%1) * 100").arg(valor);
    // A half is told by the distance to the nearest whole, whichever way
    // the engine's floating point leaned; twice the half rounded is even.
    return QStringLiteral("(CASE WHEN ABS(ABS(%1 - ROUND(%1)) - 0.5) < 0.000001 THEN 2 * ROUND(%1 / 2) "
                          "ELSE ROUND(%1) END)")
        .arg(v);
}

// The month's invoices (issued, and received by delivery day) with their
// items' values, and its fuel items per product.
Somas somasPelasConsultas(db::Connection& c)
{
    const QString periodo = QStringLiteral("BETWEEN %1 AND %2")
                                .arg(DialetoSql::date(inicio()), DialetoSql::date(fim()));
    const QString empresa = QString::number(MesDoSintegra::empresa);
    db::Recordset emitidas;
    emitidas.Open(QStringLiteral("SELECT COUNT(*), SUM(%3) FROM ItemNotaSaida I INNER JOIN NotaSaida N "
                                 "ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.Cd_TipoNF = I.Cd_TipoNF "
                                 "AND N.No_Nota = I.No_Nota WHERE N.Cd_PessoaUsuaria = %1 AND N.Dt_Emissao %2")
                      .arg(empresa, periodo, centavosAoPar(QStringLiteral("I.Qt_Unidade * I.Vl_UnitVenda"))),
                  &c, db::adOpenStatic, db::adLockReadOnly);
    db::Recordset recebidas;
    recebidas.Open(QStringLiteral("SELECT COUNT(*), SUM(%3) FROM ItemNotaEntrada I INNER JOIN NotaEntrada N "
                                  "ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.No_Entrada = I.No_Entrada "
                                  "WHERE N.Cd_PessoaUsuaria = %1 AND N.Dt_Entrega %2")
                       .arg(empresa, periodo, centavosAoPar(QStringLiteral("I.Qt_UnidadeItem * I.Vl_UnitNota"))),
                   &c, db::adOpenStatic, db::adLockReadOnly);
    db::Recordset itens;
    itens.Open(QStringLiteral("SELECT COUNT(DISTINCT I.Cd_Produto), SUM(ROUND(I.Qt_Unidade * 1000)), SUM(%3) "
                              "FROM ItemCupomFiscal I INNER JOIN Produto P ON P.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria "
                              "AND P.Cd_Produto = I.Cd_Produto INNER JOIN CupomFiscal C "
                              "ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora "
                              "AND C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao "
                              "WHERE I.Cd_PessoaUsuaria = %1 AND P.No_Tipo = 1 AND C.Dt_Movimento %2")
                   .arg(empresa, periodo, centavosAoPar(QStringLiteral("I.Qt_Unidade * I.Vl_UnitVenda"))),
               &c, db::adOpenStatic, db::adLockReadOnly);
    // The fuels that moved in the month (sold by issue or movement day,
    // delivered, billed on a model 1 invoice) or are in stock at its end.
    db::Recordset produtos;
    produtos.Open(QStringLiteral("SELECT COUNT(*) FROM Produto P WHERE P.Cd_PessoaUsuaria = %1 AND P.No_Tipo = 1 AND ("
                                 "EXISTS (SELECT 1 FROM ItemCupomFiscal I LEFT JOIN CupomFiscal C "
                                 "ON C.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND C.No_Impressora = I.No_Impressora "
                                 "AND C.No_CupomFiscal = I.No_CupomFiscal AND C.Dt_Emissao = I.Dt_Emissao "
                                 "WHERE I.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND I.Cd_Produto = P.Cd_Produto "
                                 "AND (I.Dt_Emissao %2 OR C.Dt_Movimento %2)) "
                                 "OR EXISTS (SELECT 1 FROM ItemNotaEntrada I INNER JOIN NotaEntrada N "
                                 "ON N.No_Entrada = I.No_Entrada WHERE I.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria "
                                 "AND I.Cd_ProdutoItem = P.Cd_Produto AND N.Dt_Entrega %2) "
                                 "OR EXISTS (SELECT 1 FROM ItemNotaSaida I INNER JOIN NotaSaida N "
                                 "ON N.Cd_PessoaUsuaria = I.Cd_PessoaUsuaria AND N.Cd_TipoNF = I.Cd_TipoNF "
                                 "AND N.No_Nota = I.No_Nota INNER JOIN TipoNF T ON T.Cd_TipoNF = N.Cd_TipoNF "
                                 "WHERE I.Cd_PessoaUsuaria = P.Cd_PessoaUsuaria AND I.Cd_Produto = P.Cd_Produto "
                                 "AND N.Dt_Emissao %2 AND T.Cd_Modelo = 1) "
                                 "OR EXISTS (SELECT 1 FROM EstoqueConsolidado S WHERE S.Cd_PessoaUsuaria = "
                                 "P.Cd_PessoaUsuaria AND S.Cd_Produto = P.Cd_Produto AND S.Dt_Referencia = %3 "
                                 "AND S.Qt_Estoque > 0))")
                      .arg(empresa, periodo, DialetoSql::date(fim())),
                  &c, db::adOpenStatic, db::adLockReadOnly);
    const auto inteiro = [](db::Recordset& rs, int i, int64_t escala) {
        return static_cast<int64_t>(std::llround(rs.Fields(i).Value().paraDouble() * static_cast<double>(escala)));
    };
    // Record 50 totals its invoice's items, as 54 lists them.
    const int64_t valorDosItens = inteiro(emitidas, 1, 1) + inteiro(recebidas, 1, 1);
    return {{"50 total value", valorDosItens},
            {"54 lines", inteiro(emitidas, 0, 1) + inteiro(recebidas, 0, 1)},
            {"54 product value", valorDosItens},
            {"60R lines", inteiro(itens, 0, 1)},
            {"60R quantity", inteiro(itens, 1, 1)},
            {"60R value", inteiro(itens, 2, 1)},
            {"75 lines", inteiro(produtos, 0, 1)}};
}

Somas pelasConsultas;

void BM_ConsultasSimples(benchmark::State& state)
{
    modulo();
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    for (auto _ : state) {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        pelasConsultas = somasPelasConsultas(sistema.ObVO().ConnectionDb());
        sistema.FecharConexao(QStringLiteral("Bench"));
    }
}

BENCHMARK(BM_PeloComando)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ExportaSintegra)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ConsultasSimples)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

// The file's sums beside the queries', each printed; false on any
// difference or when the reader refused the file.
bool somasConcordam(const QByteArray& arquivo)
{
    Somas doArquivo;
    try {
        doArquivo = somasDoArquivo(arquivo);
    } catch (const std::invalid_argument& e) {
        std::printf("the reader refused the file: %s\n", e.what());
        return false;
    }
    bool iguais = !pelasConsultas.empty();
    for (const auto& [nome, valor] : doArquivo)
        if (!pelasConsultas.count(nome))
            std::printf("%s: file %lld\n", nome.c_str(), static_cast<long long>(valor));
    for (const auto& [nome, valor] : pelasConsultas) {
        const int64_t lido = doArquivo.count(nome) ? doArquivo.at(nome) : 0;
        std::printf("%s: file %lld, queries %lld\n", nome.c_str(), static_cast<long long>(lido),
                    static_cast<long long>(valor));
        iguais &= lido == valor;
    }
    return iguais && doArquivo["54 lines"] > 0 && doArquivo["60R lines"] > 0;
}

bool concordam()
{
    const QByteArray& comando = bytes["comando"];
    const QByteArray& exportacao = bytes["exportacao"];
    std::printf("file bytes: command %lld, export %lld; command's dialogs: %s; boxes: %s / %s\n",
                static_cast<long long>(comando.size()), static_cast<long long>(exportacao.size()),
                qPrintable(dialogosDoComando.join(QLatin1Char(','))),
                qPrintable(caixasDoComando.join(QLatin1Char('|'))), qPrintable(caixasDaExportacao.join(QLatin1Char('|'))));
    const bool disse = !caixasDoComando.isEmpty() && caixasDoComando.count() == caixasDoComando.count(
                                                          QStringLiteral("Exportação concluída com sucesso!"));
    const bool somas = somasConcordam(comando);
    return !comando.isEmpty() && comando == exportacao && disse && caixasDaExportacao.isEmpty() && somas;
}

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    RelatorDeTempos relator;
    bool iguais = false;
    relator.executarEm<QApplication>(argc, argv, [&] {
        iguais = concordam();
        oModulo.reset();
    });
    relator.imprimirRazao("BM_PeloComando", "BM_ExportaSintegra",
                          "the month's Sintegra file through the menu command / ExportaSintegra alone", 1.5);
    relator.imprimirRazao("BM_ExportaSintegra", "BM_ConsultasSimples",
                          "ExportaSintegra / plain queries giving its records' sums", 5);
    benchmark::Shutdown();
    return relator.status(iguais);
}
