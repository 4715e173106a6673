#include "BOECFBematechMP2xFIx.h"

#include "BibliotecaECF.h"
#include "Erro.h"
#include "Erros.h"
#include "TextosECF.h"
#include "Variant.h"

using TextosECF::paraBiblioteca;

BOECFBematechMP2xFIx::BOECFBematechMP2xFIx() : ImpressoraFiscal("BOECFBematechMP2xFIx")
{
    iniciar();
}

int BOECFBematechMP2xFIx::abrirCupomNaBiblioteca(const QString& Cd_CnpjCpf, const QString&, const QString&)
{
    return biblioteca().AbreCupom(paraBiblioteca(Cd_CnpjCpf));
}

void BOECFBematechMP2xFIx::DefinirImpactoAgulhaImpressao(No_ImpactoImpressaoEnum No_ImpactoImpressao)
{
    noMembro("DefinirImpactoAgulhaImpressao", [&] {
        AguardarParaEnviarProximoComando();
        const qint16 forca = Variant(static_cast<int32_t>(No_ImpactoImpressao)).paraInteger();
        aplicarRetorno(biblioteca().ForcaImpactoAgulhas(forca), "DefinirImpactoAgulhaImpressao");
    });
}

void BOECFBematechMP2xFIx::ImprimirLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial,
                                                               const QDateTime& Dt_Final, QString& Ds_Tipo)
{
    // No pacing and no connection release: this reading has its own trap.
    const char* membro = "ImprimirLeituraMemoriaFiscalPorData";
    relancarComFonte(nomeDaClasse(), membro, [&] {
        if (Ds_Tipo.toUpper() == QLatin1String("S")) {
            const int32_t numero = ErroNumero::hr(0x80040601);
            recusarSemCadeia(numero, membro, Erros::RetornaDescricaoErro(numero));
        }
        aplicarRetorno(biblioteca().LeituraMemoriaFiscalData(TextosECF::dataCurta(Dt_Inicial), TextosECF::dataCurta(Dt_Final)), membro,
                       ZeroSemPrefixo | MenosDois | MenosQuatro | MenosCinco | MenosVinteSete);
    });
}

int16_t BOECFBematechMP2xFIx::Qt_LinhasImpressasAposStatusPoucoPapel()
{
    const char* membro = "Qt_LinhasimpressasAposStatusPoucoPapel";
    return noMembro(membro, [&] {
        QByteArray linhas;
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().MonitoramentoPapel(linhas), membro);
        return static_cast<int16_t>(TextosECF::numeroInicial(linhas, -32768, 32767));
    });
}

QDateTime BOECFBematechMP2xFIx::Dt_UltimoDocumento()
{
    return noMembro("Dt_UltimoDocumento", [&] { return Dt_HoraImpressora(); });
}
