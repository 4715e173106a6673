#include "BOECFBematechTermica.h"

#include "BibliotecaECF.h"
#include "Currency.h"
#include "Erro.h"
#include "TextosECF.h"

using TextosECF::paraBiblioteca;

BOECFBematechTermica::BOECFBematechTermica() : ImpressoraFiscal("BOECFBematechTermica")
{
    iniciar();
}

void BOECFBematechTermica::DefinirImpactoAgulhaImpressao(No_ImpactoImpressaoEnum)
{
}

int BOECFBematechTermica::abrirCupomNaBiblioteca(const QString& Cd_CnpjCpf, const QString& Nm_Pessoa,
                                                 const QString& Ds_Endereco)
{
    return biblioteca().AbreCupomMFD(paraBiblioteca(Cd_CnpjCpf), paraBiblioteca(Nm_Pessoa),
                                     paraBiblioteca(Ds_Endereco));
}

void BOECFBematechTermica::conferirItemRegistrado()
{
    if (!TeveSucessoUltimoComando())
        recusar("VenderItem", QStringLiteral("Erro no resgistro do item no ECF"));
}

void BOECFBematechTermica::conferirLeituraX()
{
    if (!TeveSucessoUltimoComando())
        recusar("ImprimirLeituraX", QStringLiteral("Erro "));
}

void BOECFBematechTermica::antesDeResetar()
{
    // A coupon opened with nothing in it would block the reset.
    if (CupomFiscalEstaAberto() && Vl_SubTotal() == Currency())
        CancelarUltimoCupom();
}

void BOECFBematechTermica::ImprimirLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial,
                                                               const QDateTime& Dt_Final, QString& Ds_Tipo)
{
    noMembro("ImprimirLeituraMemoriaFiscalPorData",
             [&] { ImprimirLeituraMemoriaFiscalMFDPorData(Dt_Inicial, Dt_Final, Ds_Tipo); });
}

void BOECFBematechTermica::ImprimirLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial,
                                                                  const QDateTime& Dt_Final, QString& Ds_Tipo)
{
    const char* membro = "ImprimirLeituraMemoriaFiscalMFDPorData";
    noMembro(membro, [&] {
        Ds_Tipo = Ds_Tipo.toLower();
        if (Ds_Tipo != QLatin1String("c") && Ds_Tipo != QLatin1String("s"))
            recusar(membro, QStringLiteral("Parametro inválido, informe 'c' ou 's' para o parametro Ds_Tipo"));
        AguardarParaEnviarProximoComando();
        const int codigo =
            biblioteca().LeituraMemoriaFiscalDataMFD(TextosECF::dataCurta(Dt_Inicial), TextosECF::dataCurta(Dt_Final), paraBiblioteca(Ds_Tipo));
        adiarProximoComando(2);
        aplicarRetorno(codigo, membro);
    });
}

int32_t BOECFBematechTermica::No_ContadorCupomFiscal()
{
    return static_cast<int32_t>(consultarInteiro("No_ContadorCupomFiscal", &BibliotecaECF::ContadorCupomFiscalMFD,
                                                 BibliotecaECF::TamanhoContador6, INT32_MIN, INT32_MAX));
}

int16_t BOECFBematechTermica::Qt_LinhasImpressasAposStatusPoucoPapel()
{
    // This printer counts no lines: any shortage of paper reads as many.
    return noMembro("Qt_LinhasImpressasAposStatusPoucoPapel",
                    [&]() -> int16_t { return No_EstadoPapel() == Tp_EstadoPapelPapelSuficiente ? 0 : 9999; });
}

void BOECFBematechTermica::setIc_ModoEstendido(bool ligado)
{
    noMembro("Ic_ModoEstendido", [&] {
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().HabilitaDesabilitaRetornoEstendidoMFD(ligado ? "1" : "0"), "Ic_ModoEstendido",
                       Padrao | MenosOito);
    });
}

bool BOECFBematechTermica::Ic_HabilitadoCancelamentoCupom2Horas()
{
    const char* membro = "Ic_HabilitadoCancelamentoCupom2Horas";
    return noMembro(membro, [&] {
        QByteArray flag(" ");
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().VerificaCancelamentoCupom2HorasMFD(flag), membro, Padrao | MenosOito);
        return flag.startsWith('1');
    });
}

void BOECFBematechTermica::DefinirCancelamentoCupom2Horas(bool Ic_Cancelar)
{
    noMembro("DefinirCancelamentoCupom2Horas", [&] {
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().AtivaDesativaCancelamentoCupom2HorasMFD(Ic_Cancelar ? 1 : 0),
                       "DefinirCancelamentoCupom2Horas");
    });
}

void BOECFBematechTermica::setIc_PermitirVendaDeItemEm1Linha(bool permitir)
{
    noMembro("Ic_PermitirVendaDeItemEm1Linha", [&] {
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().AtivaDesativaVendaUmaLinhaMFD(permitir ? 1 : 0), "Ic_PermitirVendaDeItemEm1Linha",
                       Padrao | MenosOito);
    });
}

QDateTime BOECFBematechTermica::Dt_UltimoDocumento()
{
    const char* membro = "Dt_UltimoDocumento";
    return noMembro(membro, [&] {
        QByteArray resposta(BibliotecaECF::TamanhoDataHoraDocumento, ' ');
        aplicarRetorno(biblioteca().DataHoraUltimoDocumentoMFD(resposta), membro,
                       Zero | MenosUm | MenosQuatro | MenosCinco | MenosOito | MenosVinteSete);
        return TextosECF::lerDataHora(resposta.left(6), resposta.mid(6, 6));
    });
}

int32_t BOECFBematechTermica::No_ContadorGRG()
{
    return static_cast<int32_t>(consultarInteiro("No_ContadorGRG", &BibliotecaECF::ContadorRelatoriosGerenciaisMFD,
                                                 BibliotecaECF::TamanhoContador6, INT32_MIN, INT32_MAX,
                                                 Padrao | MenosOito));
}
