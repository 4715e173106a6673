/*
 * Exercises the simulated card manager in two ways. The first test goes through files: it writes a
 * request into a temporary folder, calls atender() and reads the answer file, so the order is
 * request, programmed code, atender(), read. The second calls the static resposta(), which touches
 * no folder here, and looks for whole lines in the text it returns for a given script and moment.
 */
#include "BOAutorizarCartaoConvenioP01.h"
#include "Currency.h"
#include "Data.h"
#include "GerenciadorCartaoSimulado.h"
#include "RelogioFalso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The agreement-card administrator answers a 37-digit request with 19
// characters: the card it names at 11 to 15, the programmed code at 16 and
// 17; it answers a request once, and a new request again.
TEST(GerenciadorCartaoSimulado, ConvenioRespondeOCartaoDoPedido)
{
    QTemporaryDir raiz;
    RelogioFalso relogio;
    GerenciadorCartaoSimulado gerenciador(raiz.path());
    // QFile creates no folders, so this path must exist before the first request is written.
    QDir().mkpath(raiz.filePath(QStringLiteral("DADOS/SISTEMAS")));
    const QString pedido = raiz.filePath(QStringLiteral("DADOS/SISTEMAS/VENDADEB.CAL"));
    const QString retorno = raiz.filePath(QStringLiteral("DADOS/SISTEMAS/RETORNO.CAL"));
    // An answer file that is not there reads as an empty array, so the comparison fails instead of
    // the test stopping.
    const auto ler = [&] {
        QFile f(retorno);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // WriteOnly truncates, so a new request replaces the one before. The file closes when the
    // lambda ends, which puts the bytes on disk before atender() looks for them. The ASSERT leaves
    // only the lambda, not the test.
    const auto pedir = [&](int32_t cartao) {
        QFile f(pedido);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(BOAutorizarCartaoConvenioP01::montarSolicitacao(12, Data::civil(QDate(2009, 3, 15)), 3, cartao,
                                                                Currency::deUnidades(876000), 5678)
                    .toLatin1()
                + "\r\n");
    };

    pedir(4521);
    gerenciador.programarConvenio(QStringLiteral("05"));
    gerenciador.atender();
    // The first ten characters repeat the start of the request; then come card 4521 padded to five
    // digits, the programmed "05" and two zeros, 19 characters before the line end.
    EXPECT_EQ(ler(), QByteArray("1215032020") + "04521" + "05" + "00\r\n");
    // The old answer has to go first, or the check for a second one would find it.
    QFile::remove(retorno);
    gerenciador.atender();
    EXPECT_FALSE(QFile::exists(retorno)) << "one answer per request";

    pedir(77);
    gerenciador.programarConvenio(QStringLiteral("00"));
    gerenciador.atender();
    // Characters 11 to 17: card 77 as "00077" followed by code "00".
    EXPECT_EQ(ler().mid(10, 7), QByteArray("0007700"));
    // Both requests are kept, oldest first and with their line end. The size is asserted because
    // the next line indexes the list.
    ASSERT_EQ(gerenciador.solicitacoes(GerenciadorCartaoSimulado::Gerenciador::Convenio).size(), 2u);
    EXPECT_EQ(gerenciador.solicitacoes(GerenciadorCartaoSimulado::Gerenciador::Convenio)[0],
              QStringLiteral("1215032020930452177000008716000567872\r\n"));
}

// An approved reply carries the station's moment (016, 022 and 023) and the
// host's, four seconds earlier unless told (015), day first; the post-dated
// day (024) only when given; a refused reply none of them.
TEST(GerenciadorCartaoSimulado, RespostaAprovadaComOsMomentosDaEstacaoEDoHospedeiro)
{
    using Roteiro = GerenciadorCartaoSimulado::Roteiro;
    const QDateTime agora = Data::civil(QDate(2026, 11, 18), QTime(9, 5, 7));
    const auto linhas = [&](const Roteiro& r) {
        return GerenciadorCartaoSimulado::resposta(QStringLiteral("CRT"), QStringLiteral("1"), QStringLiteral("1500"), r,
                                                   agora, 1001)
            .split(QStringLiteral("\r\n"));
    };
    // The default script is an approval with the host four seconds behind: 09:05:07 at the station
    // gives 09:05:03 in 015.
    const QStringList aprovada = linhas(Roteiro());
    for (const char* linha : {"015-000 = 1811090503", "016-000 = 1811090507", "022-000 = 18112026",
                              "023-000 = 090507"})
        EXPECT_TRUE(aprovada.contains(QLatin1String(linha))) << linha;
    EXPECT_TRUE(aprovada.filter(QStringLiteral("024-000")).isEmpty());

    Roteiro preDatada;
    preDatada.momentoLocal = Data::civil(QDate(2026, 12, 31), QTime(23, 59, 58));
    // The offset is added to the station's moment, so a positive one puts the host ahead: 23:59:58
    // on 31 December plus 5 is 00:00:03 on 1 January. Day and month in 015 must roll over while
    // 016, 022 and 023 stay on the old day. momentoLocal takes the place of agora here.
    preDatada.segundosDoHost = 5;
    preDatada.preDatado = QStringLiteral("25022027");
    const QStringList outra = linhas(preDatada);
    for (const char* linha : {"015-000 = 0101000003", "016-000 = 3112235958", "022-000 = 31122026",
                              "023-000 = 235958", "024-000 = 25022027"})
        EXPECT_TRUE(outra.contains(QLatin1String(linha))) << linha;

    Roteiro recusada;
    recusada.resposta = Roteiro::Resposta::Recusada;
    const QStringList semMomentos = linhas(recusada);
    for (const char* campo : {"015-000", "016-000", "022-000", "023-000"})
        EXPECT_TRUE(semMomentos.filter(QLatin1String(campo)).isEmpty()) << campo;
}

}  // namespace
