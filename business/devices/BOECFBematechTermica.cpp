#include "BOECFBematechTermica.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BibliotecaECF.h"
#include "Data.h"
#include "BOModuloDocumentos.h"
#include "RegistroECF.h"
#include "Relogio.h"
#include "VOECF.h"
#include "Variant.h"
#include "Currency.h"
#include "Erro.h"
#include "TextosECF.h"

using TextosECF::paraBiblioteca;

namespace {

// An answer as the library left it, blanks included, up to a NUL it wrote.
QString paraTexto(const QByteArray& resposta)
{
    return TextosECF::daBiblioteca(TextosECF::ateNulo(resposta));
}

}  // namespace

BOECFBematechTermica::BOECFBematechTermica() : ImpressoraFiscal("BOECFBematechTermica"), m_instalacao(Data::zero())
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

bool BOECFBematechTermica::Ic_PermiteDescontoISS()
{
    const char* membro = "Ic_PermiteDescontoISS";
    return noMembro(membro, [&] {
        qint16 flags = 0;
        AguardarParaEnviarProximoComando();
        aplicarRetorno(biblioteca().FlagsFiscais3MFD(flags), membro, Padrao | MenosOito);
        return flags > 0 && (flags & 16) != 0;
    });
}

QString BOECFBematechTermica::marcaModeloTipo(const char* membro, QString BOECFBematechTermica::*cache)
{
    return noMembro(membro, [&] {
        if ((this->*cache).isEmpty()) {
            QByteArray marca(15, ' '), modelo(20, ' '), tipo(7, ' ');
            AguardarParaEnviarProximoComando();
            aplicarRetorno(biblioteca().MarcaModeloTipoImpressoraMFD(marca, modelo, tipo), membro,
                           Zero | MenosUm | MenosQuatro | MenosCinco | MenosVinteSete);
            m_tipo = paraTexto(tipo);
            m_marca = paraTexto(marca);
            m_modelo = paraTexto(modelo);
        }
        return this->*cache;
    });
}

QString BOECFBematechTermica::Ds_TipoECF()
{
    return marcaModeloTipo("Ds_TipoECF", &BOECFBematechTermica::m_tipo);
}

QString BOECFBematechTermica::Ds_MarcaECF()
{
    return marcaModeloTipo("Ds_MarcaECF", &BOECFBematechTermica::m_marca);
}

QString BOECFBematechTermica::Ds_ModeloECF()
{
    return marcaModeloTipo("Ds_ModeloECF", &BOECFBematechTermica::m_modelo);
}

QString BOECFBematechTermica::textoGuardado(const char* membro, Consulta funcao, int tamanho, QString& cache)
{
    return noMembro(membro, [&] {
        if (cache.isEmpty())
            cache = paraTexto(consultar(membro, funcao, tamanho, Padrao | MenosOito));
        return cache;
    });
}

QString BOECFBematechTermica::Ds_VersaoSoftwareBasicoECF()
{
    const char* membro = "Ds_VersaoSoftwareBasicoECF";
    return noMembro(membro, [&] {
        if (m_versao.isEmpty())
            m_versao = BOModulo::RetiraCaracteresEspeciais(
                           paraTexto(consultar(membro, &BibliotecaECF::VersaoFirmwareMFD, 6, Padrao | MenosOito)))
                           .trimmed();
        return m_versao;
    });
}

QString BOECFBematechTermica::No_CnpjEmpresaUsuariaECF()
{
    return textoGuardado("No_CnpjEmpresaUsuariaECF", &BibliotecaECF::CNPJMFD, 20, m_cnpj);
}

QString BOECFBematechTermica::Cd_IEstadualEmpresaUsuariaECF()
{
    return textoGuardado("Cd_IEstadualEmpresaUsuariaECF", &BibliotecaECF::InscricaoEstadualMFD, 20,
                         m_inscricaoEstadual);
}

void BOECFBematechTermica::gravacaoDoSoftwareBasico(const char* membro, int tamanhoData, int tamanhoLetra,
                                                    const QString& descricao)
{
    QByteArray usuario(tamanhoData, ' '), softwareBasico(tamanhoData, ' '), letra(tamanhoLetra, ' ');
    AguardarParaEnviarProximoComando();
    ResetarImpressora();
    if (tamanhoLetra > 1)
        Relogio::atual().dormir(1000);
    if (biblioteca().DataHoraGravacaoUsuarioSWBasicoMFAdicional(usuario, softwareBasico, letra) == -1)
        naoExecutado(membro, descricao);
    m_letraMemoriaAdicional = paraTexto(letra);
    m_instalacao = Variant(paraTexto(softwareBasico)).paraData();
}

QString BOECFBematechTermica::Ds_LetraIndicativaMemoriaAdicional()
{
    const char* membro = "Ds_LetraIndicativaMemoriaAdicional";
    return noMembro(membro, [&] {
        if (m_letraMemoriaAdicional != QLatin1String("-"))
            return m_letraMemoriaAdicional;
        const QString doRegistro = ObBOECF().ObVO().Ds_MFAdicional();
        if (doRegistro != QLatin1String("-"))
            return doRegistro;
        gravacaoDoSoftwareBasico(membro, 20, 5, QStringLiteral("Erro na execução do comando (ECF)"));
        return m_letraMemoriaAdicional;
    });
}

QDateTime BOECFBematechTermica::Dt_InstalacaoSoftwareECF()
{
    const char* membro = "Dt_InstalacaoSoftwareECF";
    return noMembro(membro, [&] {
        if (!Data::ehZero(m_instalacao))
            return m_instalacao;
        const QDateTime doRegistro = ObBOECF().ObVO().Dt_SWBasico();
        if (!Data::ehZero(doRegistro))
            return doRegistro;
        gravacaoDoSoftwareBasico(membro, 19, 1, QStringLiteral("Erro na execução do comando no ECF"));
        return m_instalacao;
    });
}
