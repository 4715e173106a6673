/*
 * Checks how a management report is cut into pieces for the printer library, and what happens when
 * one piece fails. The simulator records the calls, and pedacos picks out the text of each piece
 * in order. Injected return codes stand for the library's answers, used up one per call.
 */
#include "ImpressoraDeTeste.h"

#include "ErroLancado.h"

using namespace teste;

namespace {

class RelatorioGerencial : public ImpressoraDeTeste {
protected:
    QList<QByteArray> pedacos() const
    {
        QList<QByteArray> p;
        for (const auto& c : sim->chamadas())
            if (c.funcao == QLatin1String("RelatorioGerencial"))
                p << c.argumentos.value(0);
        return p;
    }
};

TEST_F(RelatorioGerencial, TextoEmPedacosDe576EONumeroDoDocumento)
{
    struct Caso {
        int tamanho;
        QList<int> pedacos;
    };
    // An empty text still sends one empty piece, and an exact multiple of 576 sends no empty piece
    // after it.
    const Caso casos[] = {{0, {0}}, {576, {576}}, {577, {576, 1}}, {1152, {576, 576}}, {1153, {576, 576, 1}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tamanho);
        auto driver = termica();
        QString texto;
        // The alphabet repeats every 26 letters, which does not divide 576: the second piece
        // starts at E (576 = 22 * 26 + 4), so swapped pieces would show.
        for (int i = 0; i < c.tamanho; ++i)
            texto += QChar(u'A' + i % 26);
        const int32_t coo = driver->RelatorioGerencial(texto);
        QList<int> tamanhos;
        QByteArray juntos;
        for (const QByteArray& p : pedacos()) {
            tamanhos << static_cast<int>(p.size());
            juntos += p;
        }
        EXPECT_EQ(tamanhos, c.pedacos);
        EXPECT_EQ(juntos, texto.toLatin1());
        EXPECT_EQ(vezes("FechaRelatorioGerencial"), 1);
        EXPECT_EQ(coo, sim->estado().coo);
    }
}

TEST_F(RelatorioGerencial, FalhaNoSegundoPedacoDeixaORelatorioAberto)
{
    auto driver = termica();
    // The 600 characters make pieces of 576 and 24; the first gets 1 and passes, the second gets
    // -5 and raises the error.
    sim->injetarCodigo("RelatorioGerencial", 1);
    sim->injetarCodigo("RelatorioGerencial", -5);
    const Erro e = erroDe([&] { driver->RelatorioGerencial(QString(600, u'x')); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x800405EDu);
    EXPECT_EQ(e.fonte(), " -> BOECFBematechTermica.RelatorioGerencial,  -> BOECFBematechTermica.RelatorioGerencial");
    EXPECT_EQ(vezes("FechaRelatorioGerencial"), 0);
}

}  // namespace
