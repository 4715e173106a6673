#include "BOECFBematechMP2xFIx.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BibliotecaECF.h"
#include "Data.h"
#include "FormatoBR.h"
#include "Recordset.h"
#include "BOECF.h"
#include "VOECF.h"
#include "VOEmpresaUsuaria.h"
#include "Erro.h"
#include "Erros.h"
#include "TextosECF.h"
#include "Variant.h"

using TextosECF::paraBiblioteca;

BOECFBematechMP2xFIx::BOECFBematechMP2xFIx() : ImpressoraFiscal("BOECFBematechMP2xFIx"), m_instalacao(Data::zero())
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

QString BOECFBematechMP2xFIx::Ds_ModeloECF()
{
    return noMembro("Ds_ModeloECF", [&] {
        switch (ObBOECF().ObVO().Cd_ModeloECF) {
        case ModeloECFBematechMP20FI2: return QStringLiteral("MP-20 FI II");
        case ModeloECFBematechMp25Fi: return QStringLiteral("MP-25 FI");
        default: return QString();
        }
    });
}

QString BOECFBematechMP2xFIx::Ds_VersaoSoftwareBasicoECF()
{
    return noMembro("Ds_VersaoSoftwareBasicoECF", [&] { return ObBOECF().ObVO().Ds_VersaoSoftwareBasico(); });
}

QDateTime BOECFBematechMP2xFIx::Dt_InstalacaoSoftwareECF()
{
    return noMembro("Dt_InstalacaoSoftwareECF", [&] {
        if (Data::ehZero(m_instalacao))
            m_instalacao = ObBOECF().ObVO().Dt_SWBasico();
        return m_instalacao;
    });
}

QString BOECFBematechMP2xFIx::No_CnpjEmpresaUsuariaECF()
{
    return noMembro("No_CnpjEmpresaUsuariaECF",
                    [&] { return sistemaDoDriver().ObBOEmpresaUsuaria().ObVO().Cd_CgcCpf; });
}

QString BOECFBematechMP2xFIx::Cd_IEstadualEmpresaUsuariaECF()
{
    return noMembro("Cd_IEstadualEmpresaUsuariaECF",
                    [&] { return sistemaDoDriver().ObBOEmpresaUsuaria().ObVO().Cd_IEstRg; });
}

void BOECFBematechMP2xFIx::naoSuportado(const char* membro, const QString& complemento)
{
    noMembro(membro, [&] {
        const int32_t numero = ErroNumero::hr(0x80040601);
        recusarSemCadeia(numero, membro, Erros::RetornaDescricaoErro(numero) + complemento);
    });
}

void BOECFBematechMP2xFIx::ImprimirEGravaLeituraMemoriaFiscalPorData(const QDateTime&, const QDateTime&, QString&,
                                                                      QString&)
{
    naoSuportado("ImprimirEGravaLeituraMemoriaFiscalPorData",
                 QStringLiteral(". É possível imprimir sem opção para gerar arquivo"));
}

void BOECFBematechMP2xFIx::ImprimirEGravaLeituraMemoriaFiscalPorContador(int32_t, int32_t, QString&, QString&)
{
    naoSuportado("ImprimirEGravaLeituraMemoriaFiscalPorContador",
                 QStringLiteral(". É possível imprimir sem opção para gerar arquivo"));
}

void BOECFBematechMP2xFIx::lerMemoriaFiscal(const char* membro, const QString& Ds_Tipo, bool gravando, bool pausar,
                                            const std::function<int()>& chamar)
{
    if (Ds_Tipo.toUpper() == QLatin1String("S"))
        naoSuportado(membro);
    noMembro(membro, [&] {
        AguardarParaEnviarProximoComando();
        const int codigo = chamar();
        if (pausar)
            adiarProximoComando(2);
        if (gravando)
            conferirArquivoGravado(codigo, membro);
        else
            aplicarRetorno(codigo, membro);
    });
}

void BOECFBematechMP2xFIx::ImprimirLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial,
                                                                  const QDateTime& Dt_Final, QString& Ds_Tipo)
{
    lerMemoriaFiscal("ImprimirLeituraMemoriaFiscalMFDPorData", Ds_Tipo, false, false, [&] {
        return biblioteca().LeituraMemoriaFiscalData(limiteDaLeitura(Dt_Inicial), limiteDaLeitura(Dt_Final));
    });
}

void BOECFBematechMP2xFIx::GravarLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial,
                                                                const QDateTime& Dt_Final, QString& Ds_Tipo)
{
    lerMemoriaFiscal("GravarLeituraMemoriaFiscalMFDPorData", Ds_Tipo, true, true, [&] {
        return biblioteca().LeituraMemoriaFiscalSerialData(limiteDaLeitura(Dt_Inicial), limiteDaLeitura(Dt_Final));
    });
}

void BOECFBematechMP2xFIx::ImprimirLeituraMemoriaFiscalMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                                      QString& Ds_Tipo)
{
    lerMemoriaFiscal("ImprimirLeituraMemoriaFiscalMFDPorContador", Ds_Tipo, false, true, [&] {
        return biblioteca().LeituraMemoriaFiscalReducao(limiteDaLeitura(No_Inicial), limiteDaLeitura(No_Final));
    });
}

void BOECFBematechMP2xFIx::GravarLeituraMemoriaFiscalMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                                    QString& Ds_Tipo)
{
    lerMemoriaFiscal("GravarLeituraMemoriaFiscalMFDPorContador", Ds_Tipo, true, true, [&] {
        return biblioteca().LeituraMemoriaFiscalSerialReducao(limiteDaLeitura(No_Inicial), limiteDaLeitura(No_Final));
    });
}

QString BOECFBematechMP2xFIx::bicoDoControleDeEncerrantes(const db::Recordset& rs)
{
    return FormatoBR::numero(rs.valor("Cd_Bomba").paraDouble(), QStringLiteral("00"));
}
