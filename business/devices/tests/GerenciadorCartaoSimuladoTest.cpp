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
    QDir().mkpath(raiz.filePath(QStringLiteral("DADOS/SISTEMAS")));
    const QString pedido = raiz.filePath(QStringLiteral("DADOS/SISTEMAS/VENDADEB.CAL"));
    const QString retorno = raiz.filePath(QStringLiteral("DADOS/SISTEMAS/RETORNO.CAL"));
    const auto ler = [&] {
        QFile f(retorno);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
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
    EXPECT_EQ(ler(), QByteArray("1215032020") + "04521" + "05" + "00\r\n");
    QFile::remove(retorno);
    gerenciador.atender();
    EXPECT_FALSE(QFile::exists(retorno)) << "one answer per request";

    pedir(77);
    gerenciador.programarConvenio(QStringLiteral("00"));
    gerenciador.atender();
    EXPECT_EQ(ler().mid(10, 7), QByteArray("0007700"));
    ASSERT_EQ(gerenciador.solicitacoes(GerenciadorCartaoSimulado::Gerenciador::Convenio).size(), 2u);
    EXPECT_EQ(gerenciador.solicitacoes(GerenciadorCartaoSimulado::Gerenciador::Convenio)[0],
              QStringLiteral("1215032020930452177000008716000567872\r\n"));
}

}  // namespace
