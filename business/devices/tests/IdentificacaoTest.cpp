/*
 * Checks what the drivers report about the printer itself: brand, model, type, firmware,
 * registration numbers, ISS discount and last reduction. Codes and answers are injected into the
 * simulator before a property is read, and the simulator's journal of calls then tells a value
 * kept by the driver from one asked for again.
 */
#include "ImpressoraDeTeste.h"

#include "ErroLancado.h"

using namespace teste;

namespace {

class Identificacao : public ImpressoraDeTeste {};

TEST_F(Identificacao, MarcaModeloETipoPedidosJuntosEGuardados)
{
    auto driver = termica();
    // The injected code serves one call: -5 becomes 0x800405ED, and the read after it gets the
    // real answer.
    sim->injetarCodigo("MarcaModeloTipoImpressoraMFD", -5);
    EXPECT_EQ(numeroDoErro([&] { driver->Ds_ModeloECF(); }), ErroNumero::hr(0x800405ED));
    // The refused call cached nothing: the next read asks again, and once.
    EXPECT_EQ(driver->Ds_ModeloECF().trimmed(), sim->estado().modelo);
    EXPECT_EQ(driver->Ds_TipoECF().trimmed(), sim->estado().tipo);
    EXPECT_EQ(driver->Ds_MarcaECF().trimmed(), sim->estado().marca);
    // One refused call and one good one; the good one supplied model, type and brand together.
    EXPECT_EQ(vezes("MarcaModeloTipoImpressoraMFD"), 2);
}

TEST_F(Identificacao, VersaoLimpaCnpjEInscricaoGuardados)
{
    auto driver = termica();
    // The blank, the "@" and the "_" are dropped, leaving "010".
    sim->alterar([](EstadoECF& e) { e.firmware = QStringLiteral(" 01@0_"); });
    EXPECT_EQ(driver->Ds_VersaoSoftwareBasicoECF(), "010");
    EXPECT_EQ(driver->No_CnpjEmpresaUsuariaECF().trimmed(), sim->estado().cnpj);
    EXPECT_EQ(driver->Cd_IEstadualEmpresaUsuariaECF().trimmed(), sim->estado().ie);
    // From here the journal holds only the second reads, which must reach the printer not once.
    sim->limparChamadas();
    driver->Ds_VersaoSoftwareBasicoECF();
    driver->No_CnpjEmpresaUsuariaECF();
    driver->Cd_IEstadualEmpresaUsuariaECF();
    EXPECT_TRUE(funcoes().isEmpty());
}

TEST_F(Identificacao, MP2xNaoPerguntaAImpressora)
{
    // This model's driver answers these from its own constants, so the journal must stay empty.
    auto driver = mp2x();
    EXPECT_EQ(driver->Ds_TipoECF(), "ECF-IF");
    EXPECT_EQ(driver->Ds_MarcaECF(), "BEMATECH");
    EXPECT_TRUE(driver->Ds_LetraIndicativaMemoriaAdicional().isEmpty());
    EXPECT_FALSE(driver->Ic_PermiteDescontoISS());
    EXPECT_TRUE(funcoes().isEmpty());
}

TEST_F(Identificacao, DescontoDeIssPeloBitDe16)
{
    auto driver = termica();
    struct Caso {
        const char* flags;
        bool permite;
    };
    // 17, 48 and 144 contain 16 next to other bits, while 15 has only the bits below it. -16 has
    // the bit set in two's complement and must still give false, so testing the bit alone is not
    // enough.
    const Caso casos[] = {{"16", true}, {"17", true}, {"48", true}, {"144", true},
                          {"0", false}, {"15", false}, {"32", false}, {"128", false}, {"-16", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.flags);
        // A new answer for each row takes effect only because the driver asks for the flags at
        // every read.
        sim->injetarResposta("FlagsFiscais3MFD", c.flags);
        EXPECT_EQ(driver->Ic_PermiteDescontoISS(), c.permite);
    }
}

TEST_F(Identificacao, DataDaUltimaReducaoEOrdemDoUsuario)
{
    auto driver = termica();
    // Before the first reduction the printer answers zeros: no reduction.
    EXPECT_TRUE(Data::ehZero(driver->Dt_UltimaReducaoZ()));
    // Code -1 raises 0x800405FE, and the printer is reset exactly once on the way.
    sim->injetarCodigo("DataHoraReducao", -1);
    EXPECT_EQ(static_cast<uint32_t>(numeroDoErro([&] { driver->Dt_UltimaReducaoZ(); })), 0x800405FEu);
    EXPECT_EQ(vezes("ResetaImpressora"), 1);

    // Even with code 1 returned by the library the read must fail, with 0x800405F0 and the member
    // named twice in the source.
    sim->injetarCodigo("LeituraMemoriaFiscalSerialReducao", 1);
    const Erro e = erroDe([&] { driver->No_OrdemUsuario(); });
    EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x800405F0u);
    EXPECT_EQ(e.fonte(), " -> BOECFBematechTermica.No_OrdemUsuario,  -> BOECFBematechTermica.No_OrdemUsuario");
}

}  // namespace
