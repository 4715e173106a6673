// A customer of the station with a month's credit sales (2,000 of the
// company's 12,000 coupons still to invoice, 300 open receivables, a
// signature and sale instructions in the shared folder), on the engine the
// tests use (VEXO_TEST_BD): fetched through the customer screen (search,
// accumulations, files, cities) beside BOCliente.Consultar with the
// accumulations and the two file reads made plainly. Prints both in ms and
// their ratio; both must read the same customer and documents.
#include "BOCliente.h"
#include "BOEmpresaUsuaria.h"
#include "Cliente.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DialetoSql.h"
#include "LeitorRtf.h"
#include "TextBox.h"
#include "VOCliente.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include "Escala.h"
#include "TelaDeBancada.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// Passed to Iterations, so both paths run this fixed number of times instead of a count chosen by
// the benchmark library.
const int rodadas = Escala::de(20, 2);
const int Cupons = Escala::de(12000, 120);
// The first DoCliente coupons belong to the customer under test. At 50.25 each, 2,000 of them add
// up to 100,500.00, and the 20 of the small size to 1,005.00.
const int DoCliente = Escala::de(2000, 20);
const int Contas = Escala::de(300, 3);
// Customer under test and also the name of its two .rtf files. Codigo + 1 is a second customer who
// owns the remaining rows.
constexpr int32_t Codigo = 40;

// Prepares what both paths read: the files in the shared folder, the customer's rows and the
// company. The screen is opened last, once these exist and the connection is closed.
struct Bancada : TelaDeBancada<Cliente> {
    Bancada()
    {
        // Set before the files are written, because the folders are built from it here and
        // BM_PeloObjeto builds its paths from it too.
        sistema.ObVO().Ds_PathArquivos = pasta.caminho(QStringLiteral("Compartilhada"));
        for (const char* documento : {"/Assinaturas", "/IVenda/Cliente"}) {
            const QString pastaDoDocumento = sistema.ObVO().Ds_PathArquivos + QLatin1String(documento);
            // Opening a file for writing does not create its folder, and mkpath also makes the
            // missing parents, as "/IVenda/Cliente" needs.
            QDir().mkpath(pastaDoDocumento);
            QFile arquivo(pastaDoDocumento + QStringLiteral("/%1.rtf").arg(Codigo));
            arquivo.open(QIODevice::WriteOnly);
            // The readable text is only ENTREGAR NOTA COM PLACA. The closing paragraph mark can
            // leave a line end after it, so both paths trim the text before comparing. The file is
            // flushed and closed when arquivo goes out of scope at the end of each turn.
            arquivo.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ENTREGAR NOTA COM PLACA\\par}\r\n");
        }
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = conexao();
        CriadorBanco(Catalogo::padrao()).criar(c);
        // State, city, district and street go in before the people and customers that refer to
        // them by the codes 2, 20, 6 and 7.
        c.Execute(QStringLiteral("INSERT INTO UF (Cd_UF, Nm_UF, Ds_SiglaUF) VALUES (2, 'SAO PAULO', 'SP')"));
        c.Execute(QStringLiteral("INSERT INTO Cidade (Cd_Cidade, Cd_UF, Nm_Cidade) VALUES (20, 2, 'CAMPINAS')"));
        c.Execute(QStringLiteral("INSERT INTO Bairro (Cd_Bairro, Cd_Cidade, Nm_Bairro) VALUES (6, 20, 'CAMBUI')"));
        c.Execute(QStringLiteral("INSERT INTO Logradouro (Cd_Logradouro, Cd_Cidade, Cd_TipoLogradouro, Nm_Logradouro, "
                                 "Cd_TituloEPatente) VALUES (7, 20, 0, 'RUA BARAO', 0)"));
        // The second customer gives the search and the accumulations rows they have to leave out;
        // with one customer alone, a missing filter would go unnoticed.
        for (int32_t pessoa : {Codigo, Codigo + 1}) {
            // The code is part of the name, so customer 40 is called FROTA 40, the name main
            // expects to read back.
            c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, No_TipoPessoa, Cd_CgcCpf, Cd_Logradouro, "
                                     "Cd_Bairro, Cd_LogradouroCob, Cd_BairroCob, Dt_Inclusao) VALUES (%1, 'FROTA %1', "
                                     "1, '', 7, 6, 7, 6, %2)")
                          .arg(pessoa)
                          .arg(DialetoSql::date(Data::civil(QDate(2024, 5, 6)))));
            c.Execute(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Cd_UF, Cd_Cidade, Cd_UFCob, "
                                     "Cd_CidadeCob, No_SituacaoCredito) VALUES (1, %1, 2, 20, 2, 20, 2)")
                          .arg(pessoa));
        }
        // One transaction for the 12,300 inserts of the full size, coupons and receivables
        // together.
        c.BeginTrans();
        const QString dia = DialetoSql::date(Data::civil(QDate(2024, 5, 20)));
        for (int n = 1; n <= Cupons; ++n)
            c.Execute(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                     "Dt_Emissao, Dt_Movimento, Hr_Emissao, Tp_Venda, Vl_TotalLiquido, Vl_Total, "
                                     "Ic_CupomConcluido, Ic_Excluido, Cd_Cliente, Fl_Fechada) VALUES (1, 1, %1, %2, %2, "
                                     "'10:00:00', %3, 50.25, 50.25, 1, 0, %4, 'N')")
                          .arg(n)
                          .arg(dia)
                          .arg(n <= DoCliente ? 11 : 1)
                          .arg(n <= DoCliente ? Codigo : Codigo + 1));
        // Odd numbers go to the customer and even ones to the other, so 150 of the 300 are the
        // customer's, 18,075.00 in all. With 3 receivables the customer has numbers 1 and 3.
        for (int n = 1; n <= Contas; ++n)
            c.Execute(QStringLiteral("INSERT INTO ContaAReceber (Cd_PessoaUsuaria, Cd_ContaAReceber, Cd_Pessoa, "
                                     "Vl_Saldo, No_SituacaoPagamento) VALUES (1, %1, %2, 120.5, 1)")
                          .arg(n)
                          .arg(n % 2 ? Codigo : Codigo + 1));
        c.CommitTrans();
        // The company is read while the connection is still open, before the screen starts using
        // the same system object.
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        sistema.FecharConexao(QStringLiteral("Bench"));
        abrirTela({"FlCCliente_I", "FlCCliente_A", "FlCCliente_C", "FlCCliente_E"});
    }
    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }
};

// A pointer rather than a static object, so that main can destroy the screen before it compares
// the results.
std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    if (!aBancada)
        aBancada = std::make_unique<Bancada>();
    return *aBancada;
}

// What each path read, as the customer's name, a bar and the instruction text. Both paths must
// build it in the same form, as main compares them with a single expected text.
std::map<std::string, QString> lido;

void BM_PelaTela(benchmark::State& state)
{
    Bancada& b = bancada();
    Cliente& tela = *b.tela;
    for (auto _ : state) {
        state.PauseTiming();
        // Resetting the form and typing the code happen while the clock is stopped, so only the
        // search itself is measured. The reset makes each iteration fetch the customer again
        // instead of starting from a filled form.
        tela.ObcihGerenciamentoFormulario()->setNo_Andamento(0);
        tela.ObcihGerenciamentoFormulario()->setNo_Andamento(3);
        tela.controle<TextBox>("Cd_Cliente")->setText(QString::number(Codigo));
        state.ResumeTiming();
        tela.cmdBuscarDadosPersistidos_Click();
    }
    // Taken from the controls after the loop, so it shows what the last search put on the screen.
    lido["tela"] = tela.controle<QLineEdit>("Nm_Pessoa")->text() + QLatin1Char('|')
                   + tela.controle<QTextEdit>("Rt_IVenda")->toPlainText().trimmed();
    // Printed for the reader of the results only; the amount takes no part in the comparison.
    std::printf("The screen shows %s to invoice\n", qPrintable(tela.controle<QLineEdit>("Vl_AcumuloAFaturar")->text()));
}

void BM_PeloObjeto(benchmark::State& state)
{
    Bancada& b = bancada();
    const QString rotulo = QStringLiteral("Bench");
    QString visto;
    for (auto _ : state) {
        // A new object for each iteration, so nothing read in the previous one is reused.
        BOCliente cliente;
        cliente.setObBOSistema(&b.sistema);
        cliente.ObVO().Cd_PessoaUsuaria = 1;
        cliente.ObVO().setCd_Cliente(Codigo);
        b.sistema.AbrirConexao(rotulo);
        cliente.Consultar(true);
        // The connection is needed only for the customer's rows and is closed before the files are
        // read.
        b.sistema.FecharConexao(rotulo);
        // Both files are read into this one document, with the sale instructions last, since the
        // text taken below is whatever the document holds after the final read. Swapping the two
        // paths would compare the signature instead.
        QTextDocument instrucao;
        for (const char* documento : {"/Assinaturas/", "/IVenda/Cliente/"}) {
            QFile arquivo(b.sistema.ObVO().Ds_PathArquivos + QLatin1String(documento) + QString::number(Codigo)
                          + QStringLiteral(".rtf"));
            arquivo.open(QIODevice::ReadOnly);
            LeitorRtf::ler(arquivo.readAll(), instrucao);
        }
        visto = cliente.ObVO().Nm_Pessoa + QLatin1Char('|') + instrucao.toPlainText().trimmed();
        // The amount is not used afterwards, and this keeps the compiler from treating it as
        // unneeded.
        benchmark::DoNotOptimize(cliente.ObVO().Vl_AcumuloAFaturar);
    }
    lido["objeto"] = visto;
}

BENCHMARK(BM_PelaTela)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_PeloObjeto)->Unit(benchmark::kMillisecond)->Iterations(rodadas);

}  // namespace

int main(int argc, char** argv)
{
    return executarBancadaDeTela(
        argc, argv, "BM_PelaTela", "BM_PeloObjeto", "customer fetched through the screen / through the objects", 1.5,
        [] {
            aBancada.reset();
            const QString esperado = QStringLiteral("FROTA %1|ENTREGAR NOTA COM PLACA").arg(Codigo);
            // Each path is compared with the expected text and not just with the other, so two
            // paths that are wrong in the same way, or that did not run and left empty texts,
            // still fail. For code 40 the text is "FROTA 40|ENTREGAR NOTA COM PLACA".
            const bool concordam = lido["tela"] == esperado && lido["objeto"] == esperado;
            if (!concordam)
                std::printf("The paths disagree: the screen %s, the objects %s, expected %s\n",
                            qPrintable(lido["tela"]), qPrintable(lido["objeto"]), qPrintable(esperado));
            return concordam;
        });
}
