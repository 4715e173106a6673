/*
 * Exercises the local decision on taking a customer's cheque, made by `LiberarRecebimentoCheque`
 * from the register, the credit limit and the company's settings. Each row of the parameter table
 * describes an issuer, an optional guarantor, a cheque and two settings; the test stores them,
 * fills the consultation record, makes the call and compares the returned value with the texts and
 * flags left on the record. A last test, on the plain base fixture, shows that an empty record
 * raises an error and stays as it was.
 */
#include "ChequesDeClientes.h"

#include "BOEmpresaUsuaria.h"
#include "ErroLancado.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <gtest/gtest.h>

namespace {

// `resultado` is what the call returns, while `receber` and `consultado` are flags left on the
// record. They can differ: a cheque of 800 against 700 available returns true and counts as
// consulted, but is not to be received.
struct Caso {
    const char* nome;
    std::optional<ChequesDeClientes::Perfil> emitente;   // none: not in the register
    bool deTerceiro;
    std::optional<ChequesDeClientes::Perfil> avalista;   // none: not in the register
    const char* valor;
    // 0 is a cheque due at once; 1 already makes it pre-dated, which needs the issuer's permission
    // or the company's setting.
    int diasAteVencer;
    bool aceitaPreDatadoDeQualquerUm;
    bool aceitaCreditoADefinir;
    const char* texto0;
    const char* texto1;
    bool receber;
    bool resultado;
    bool consultado;
};

class LiberacaoDeCheque : public ChequesDeClientes, public ::testing::WithParamInterface<Caso> {
protected:
    void preparar() override
    {
        ChequesDeClientes::preparar();
        // The limit given to an issuer who is not in the register, seen as "1.000,00" in that
        // case's text.
        sistema.ObBOEmpresaUsuaria().ObVO().Vl_PadraoLimiteCreditoCliente = dinheiro("1000");
        consulta.setObBOSistema(&sistema);
        sistema.ObVO().No_Maquina = 7;
    }
};

TEST_P(LiberacaoDeCheque, RegrasLocaisLimiteETextos)
{
    const Caso& c = GetParam();
    const bool deTerceiro = c.deTerceiro;
    // Customer 10 is the issuer, found by the CNPJ when the cheque is a third party's and by the
    // CPF otherwise. An empty profile stores no customer at all, which is how the unregistered
    // cases arise.
    if (c.emitente)
        clienteDeCheque(10, deTerceiro ? cnpj : cpf, *c.emitente);
    if (c.avalista)
        clienteDeCheque(20, outroCpf, *c.avalista);
    // An open credit sale of 300,00 counts against the issuer's limit.
    cupom({.numero = 1, .cliente = 10, .total = "300"});
    // The settings are changed on the company object in memory, with no write to the database, so
    // they must be set before the call.
    VOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria().ObVO();
    empresa.Ic_AceitarChPreClienteNaoCadastrado = c.aceitaPreDatadoDeQualquerUm;
    empresa.Ic_AceitarChClienteCreditoADefinir = c.aceitaCreditoADefinir;
    VOConsultaCheque& vo = consulta.ObVO();
    preencher(vo, c.valor, c.diasAteVencer, deTerceiro);

    EXPECT_EQ(consulta.LiberarRecebimentoCheque(sistema, ObjetoPrimario), c.resultado);
    EXPECT_EQ(vo.Nm_ResConsulta0(), QString::fromUtf8(c.texto0));
    EXPECT_EQ(vo.Nm_ResConsulta1, QString::fromUtf8(c.texto1));
    EXPECT_EQ(vo.Fl_ReceberCheque, c.receber);
    EXPECT_EQ(vo.Fl_Consultado, c.consultado);
    // The stamp of day, time, machine and kind is checked only for a consultation that took place;
    // the cases refused by a rule stop before it.
    if (c.consultado) {
        EXPECT_EQ(vo.Dt_Consulta, dia(5));
        EXPECT_EQ(vo.Hr_Consulta, QStringLiteral("10:30:00"));
        EXPECT_EQ(vo.No_Maquina, 7);
        EXPECT_EQ(vo.Tp_Consulta0, QStringLiteral("S"));
    }
}

using P = ChequesDeClientes::Perfil;
// The usual customer: 1000 less the open sale of 300 gives the "700,00" of the texts. A profile
// without a limit, as in "SemLimite", lets even 5000 through.
const P registrado{.limite = "1000"};

// The limit is inclusive, as 700 against 700 passes and 800 does not, and the text gives what was
// available before the cheque. With an authorised guarantor the larger figure counts: 2000 beats
// the issuer's 700 and goes into both texts. The case names become test names, so gtest needs them
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Casos, LiberacaoDeCheque,
    ::testing::Values(
        Caso{"DentroDoLimite", registrado, false, {}, "500", 0, false, false,
             "CONSULTA LOCAL.LIM.DISP.(700,00 FORA O CH).", "", true, true, true},
        Caso{"IgualAoLimiteRestante", registrado, false, {}, "700", 0, false, false,
             "CONSULTA LOCAL.LIM.DISP.(700,00 FORA O CH).", "", true, true, true},
        Caso{"AcimaDoLimite", registrado, false, {}, "800", 0, false, false,
             "CONSULTA LOCAL.LIM.MENOR CH(700,00 FORA O CH).(NÃO AUTORIZADO)", "", false, true, true},
        Caso{"Bloqueado", P{.situacao = 3, .limite = "1000"}, false, {}, "500", 0, false, false,
             "EMITENTE NÃO ESTÁ COM CRÉDITO LIBERADO.(NÃO AUTORIZADO)", "", false, false, false},
        Caso{"CreditoADefinirRecusado", P{.situacao = 1, .limite = "1000"}, false, {}, "500", 0, false, false,
             "EMITENTE NÃO ESTÁ COM CRÉDITO LIBERADO.(NÃO AUTORIZADO)", "", false, false, false},
        Caso{"CreditoADefinirAceitoPelaEmpresa", P{.situacao = 1, .limite = "1000"}, false, {}, "500", 0, false, true,
             "CONSULTA LOCAL.LIM.DISP.(700,00 FORA O CH).", "", true, true, true},
        Caso{"SemPermissaoDeCheque", P{.limite = "1000", .emissao = 0}, false, {}, "500", 0, false, false,
             "EMIT.NAO AUT.PAGAR CH.(NÃO AUTORIZADO)", "", false, false, false},
        Caso{"TerceiroSemPermissao", registrado, true, P{.limite = "1000"}, "500", 0, false, false, "(NÃO AUTORIZADO)",
             "AVAL.NAO AUT.PAG.CH.3º(NÃO AUTORIZADO)", false, false, false},
        Caso{"TerceiroNaoCadastradoNuncaPassa", registrado, true, std::nullopt, "500", 0, false, false,
             "(NÃO AUTORIZADO)", "AVAL.NAO AUT.PAG.CH.3º(NÃO AUTORIZADO)", false, false, false},
        Caso{"PreDatadoSemPermissao", registrado, false, {}, "500", 1, false, false,
             "EMIT.NAO AUT.PAGAR CH PRE.(NÃO AUTORIZADO)", "", false, false, false},
        Caso{"PreDatadoAceitoPelaEmpresa", registrado, false, {}, "500", 1, true, false,
             "CONSULTA LOCAL.LIM.DISP.(700,00 FORA O CH).", "", true, true, true},
        Caso{"PreDatadoComPermissao", P{.limite = "1000", .preDatado = 1}, false, {}, "500", 1, false, false,
             "CONSULTA LOCAL.LIM.DISP.(700,00 FORA O CH).", "", true, true, true},
        Caso{"SemLimite", P{}, false, {}, "5000", 0, false, false, "CONSULTA LOCAL.S/LIMITE.", "", true, true, true},
        Caso{"NaoCadastradoTemOLimitePadrao", std::nullopt, false, {}, "500", 0, false, false,
             "CONSULTA LOCAL.LIM.DISP.(1.000,00 FORA O CH).", "", true, true, true},
        Caso{"TerceiroComPermissaoUsaOMaiorLimite", registrado, true, P{.limite = "2000", .terceiro = 1}, "500", 0, false,
             false, "CONSULTA LOCAL.LIM.DISP.(2.000,00 FORA O CH).", "CONSULTA LOCAL.LIM.DISP.(2.000,00 FORA O CH).",
             true, true, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// Uses the base fixture directly, so the set-up of `LiberacaoDeCheque` does not run and the
// consultation must be given its system here.
TEST_F(ChequesDeClientes, RegistroVazioFalhaNaValidacaoSemMudarNada)
{
    consulta.setObBOSistema(&sistema);
    VOConsultaCheque& vo = consulta.ObVO();
    // Set to values a decision would overwrite, so that the checks at the end can show the record
    // was left alone.
    vo.Fl_ReceberCheque = true;
    vo.setNm_ResConsulta0(QStringLiteral("ANTES"));
    const Erro e = teste::erroDe([&] { consulta.LiberarRecebimentoCheque(sistema, ObjetoPrimario); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    // Only parts of the message are compared, which leaves room for other errors in the same list
    // and for the number before each.
    EXPECT_TRUE(e.descricao().startsWith(QStringLiteral("Erros:")));
    EXPECT_TRUE(e.descricao().contains(QStringLiteral(") Não foi informado o cmc7 do cheque")));
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOConsultaCheque.LiberarRecebimentoCheque")));
    EXPECT_TRUE(vo.Fl_ReceberCheque);
    EXPECT_EQ(vo.Nm_ResConsulta0(), QStringLiteral("ANTES"));
    EXPECT_FALSE(vo.Fl_Consultado);
}

}  // namespace
