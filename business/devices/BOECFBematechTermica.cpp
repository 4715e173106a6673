#include "BOECFBematechTermica.h"

#include "AssinaturaDigital.h"
#include "BOEmpresaUsuaria.h"
#include "Caminhos.h"
#include "FormatoBR.h"
#include "SistemaDeArquivos.h"
#include "BOSistema.h"
#include "BibliotecaECF.h"
#include "Data.h"
#include "BOModuloDocumentos.h"
#include "BOECF.h"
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
    if (CupomFiscalEstaAberto() && Vl_SubTotal() == Currency()) {
        const int32_t numero = No_Cupom();
        CancelarUltimoCupom();
        cupomCanceladoNoReinicio(numero);
    }
}

void BOECFBematechTermica::ImprimirLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial,
                                                               const QDateTime& Dt_Final, QString& Ds_Tipo)
{
    noMembro("ImprimirLeituraMemoriaFiscalPorData",
             [&] { ImprimirLeituraMemoriaFiscalMFDPorData(Dt_Inicial, Dt_Final, Ds_Tipo); });
}

void BOECFBematechTermica::lerMemoriaFiscal(const char* membro, QString& Ds_Tipo, bool gravando,
                                            const std::function<int(QByteArray&)>& chamar)
{
    noMembro(membro, [&] {
        Ds_Tipo = Ds_Tipo.toLower();
        if (Ds_Tipo != QLatin1String("c") && Ds_Tipo != QLatin1String("s"))
            recusar(membro, QStringLiteral("Parametro inválido, informe 'c' ou 's' para o parametro Ds_Tipo"));
        QByteArray tipo = paraBiblioteca(Ds_Tipo);
        AguardarParaEnviarProximoComando();
        const int codigo = chamar(tipo);
        Ds_Tipo = TextosECF::daBiblioteca(tipo);
        adiarProximoComando(2);
        if (gravando)
            conferirArquivoGravado(codigo, membro);
        else
            aplicarRetorno(codigo, membro);
    });
}

void BOECFBematechTermica::ImprimirLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial,
                                                                  const QDateTime& Dt_Final, QString& Ds_Tipo)
{
    lerMemoriaFiscal("ImprimirLeituraMemoriaFiscalMFDPorData", Ds_Tipo, false, [&](QByteArray& tipo) {
        return biblioteca().LeituraMemoriaFiscalDataMFD(limiteDaLeitura(Dt_Inicial), limiteDaLeitura(Dt_Final), tipo);
    });
}

void BOECFBematechTermica::GravarLeituraMemoriaFiscalMFDPorData(const QDateTime& Dt_Inicial,
                                                                const QDateTime& Dt_Final, QString& Ds_Tipo)
{
    lerMemoriaFiscal("GravarLeituraMemoriaFiscalMFDPorData", Ds_Tipo, true, [&](QByteArray& tipo) {
        return biblioteca().LeituraMemoriaFiscalSerialDataMFD(limiteDaLeitura(Dt_Inicial), limiteDaLeitura(Dt_Final),
                                                              tipo);
    });
}

void BOECFBematechTermica::ImprimirLeituraMemoriaFiscalMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                                      QString& Ds_Tipo)
{
    lerMemoriaFiscal("ImprimirLeituraMemoriaFiscalMFDPorContador", Ds_Tipo, false, [&](QByteArray& tipo) {
        return biblioteca().LeituraMemoriaFiscalReducaoMFD(limiteDaLeitura(No_Inicial), limiteDaLeitura(No_Final),
                                                           tipo);
    });
}

void BOECFBematechTermica::GravarLeituraMemoriaFiscalMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                                    QString& Ds_Tipo)
{
    lerMemoriaFiscal("GravarLeituraMemoriaFiscalMFDPorContador", Ds_Tipo, true, [&](QByteArray& tipo) {
        return biblioteca().LeituraMemoriaFiscalSerialReducaoMFD(limiteDaLeitura(No_Inicial),
                                                                 limiteDaLeitura(No_Final), tipo);
    });
}

// ---- downloads and fiscal files

namespace {

void assinar(const QString& caminho)
{
    QString arquivo = caminho;
    bool quebra = true;
    Criptografia::AssinarArquivoDigitalmente(arquivo, quebra);
}

void apagarSeExistir(const QString& caminho)
{
    const QString local = Caminhos::doWindows(caminho);
    if (SistemaDeArquivos::arquivoExiste(local))
        SistemaDeArquivos::apagarArquivo(local, false);
}

}  // namespace

BOECFBematechTermica::FaixaMFD BOECFBematechTermica::faixa(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    const auto data = [](const QDateTime& d) { return paraBiblioteca(FormatoBR::data(d, QStringLiteral("ddmmyyyy"))); };
    return {"1", data(Dt_Inicial), data(Dt_Final)};
}

BOECFBematechTermica::FaixaMFD BOECFBematechTermica::faixa(int32_t No_Inicial, int32_t No_Final)
{
    const auto coo = [](int32_t n) { return paraBiblioteca(FormatoBR::numero(n, QStringLiteral("000000"))); };
    return {"2", coo(No_Inicial), coo(No_Final)};
}

void BOECFBematechTermica::DownloadMF(QString& Ds_CaminhoENomeArquivo, bool Ic_AssinarDigitalmente)
{
    const char* membro = "DownloadMF";
    noMembro(membro, [&] {
        if (Ds_CaminhoENomeArquivo.isEmpty())
            recusar(membro, QStringLiteral("É obrigatório informar nome do arquivo para Download da MF"));
        apagarSeExistir(Ds_CaminhoENomeArquivo);
        QByteArray caminho = paraBiblioteca(Ds_CaminhoENomeArquivo);
        AguardarParaEnviarProximoComando();
        const int codigo = biblioteca().DownloadMF(caminho);
        Ds_CaminhoENomeArquivo = TextosECF::daBiblioteca(caminho);
        conferirArquivoGravado(codigo, membro);
        if (Ic_AssinarDigitalmente)
            assinar(Ds_CaminhoENomeArquivo);
    });
}

void BOECFBematechTermica::baixarMFD(const char* membro, const FaixaMFD& f, QString& Ds_CaminhoENomeArquivo,
                                     int32_t Cd_UsuarioECF, bool Ic_AssinarDigitalmente)
{
    noMembro(membro, [&] {
        AguardarParaEnviarProximoComando();
        QByteArray caminho = paraBiblioteca(Ds_CaminhoENomeArquivo);
        const int codigo =
            biblioteca().DownloadMFD(caminho, f.tipo, f.inicial, f.final_, QByteArray::number(Cd_UsuarioECF));
        Ds_CaminhoENomeArquivo = TextosECF::daBiblioteca(caminho);
        conferirArquivoGravado(codigo, membro);
        if (Ic_AssinarDigitalmente)
            assinar(Ds_CaminhoENomeArquivo);
    });
}

void BOECFBematechTermica::DownloadMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                  QString& Ds_CaminhoENomeArquivo, int32_t Cd_UsuarioECF,
                                                  bool Ic_AssinarDigitalmente)
{
    baixarMFD("DownloadMFDPorContador", faixa(No_Inicial, No_Final), Ds_CaminhoENomeArquivo, Cd_UsuarioECF,
              Ic_AssinarDigitalmente);
}

void BOECFBematechTermica::DownloadMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                              QString& Ds_CaminhoENomeArquivo, int32_t Cd_UsuarioECF,
                                              bool Ic_AssinarDigitalmente)
{
    baixarMFD("DownloadMFDPorData", faixa(Dt_Inicial, Dt_Final), Ds_CaminhoENomeArquivo, Cd_UsuarioECF,
              Ic_AssinarDigitalmente);
}

void BOECFBematechTermica::formatarMFD(const char* membro, const FaixaMFD& f, QString& origem, QString& destino,
                                       int32_t Cd_UsuarioECF, bool Ic_AssinarDigitalmente)
{
    noMembro(membro, [&] {
        AguardarParaEnviarProximoComando();
        QByteArray deOrigem = paraBiblioteca(origem);
        QByteArray paraDestino = paraBiblioteca(destino);
        const int codigo = biblioteca().FormatoDadosMFD(deOrigem, paraDestino, "0", f.tipo, f.inicial, f.final_,
                                                        QByteArray::number(Cd_UsuarioECF));
        origem = TextosECF::daBiblioteca(deOrigem);
        destino = TextosECF::daBiblioteca(paraDestino);
        conferirArquivoGravado(codigo, membro);
        if (Ic_AssinarDigitalmente)
            assinar(destino);
    });
}

void BOECFBematechTermica::FormatarDownloadMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                          QString& Ds_CaminhoENomeArquivoOrigem,
                                                          QString& Ds_CaminhoENomeArquivoDestino,
                                                          int32_t Cd_UsuarioECF, bool Ic_AssinarDigitalmente)
{
    formatarMFD("FormatarDownloadMFDPorContador", faixa(No_Inicial, No_Final), Ds_CaminhoENomeArquivoOrigem,
                Ds_CaminhoENomeArquivoDestino, Cd_UsuarioECF, Ic_AssinarDigitalmente);
}

void BOECFBematechTermica::FormatarDownloadMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                      QString& Ds_CaminhoENomeArquivoOrigem,
                                                      QString& Ds_CaminhoENomeArquivoDestino, int32_t Cd_UsuarioECF,
                                                      bool Ic_AssinarDigitalmente)
{
    formatarMFD("FormatarDownloadMFDPorData", faixa(Dt_Inicial, Dt_Final), Ds_CaminhoENomeArquivoOrigem,
                Ds_CaminhoENomeArquivoDestino, Cd_UsuarioECF, Ic_AssinarDigitalmente);
}

void BOECFBematechTermica::prepararDownloadEFormato(const char* membro, const QString& origem,
                                                    const QString& destino)
{
    if (origem.isEmpty())
        recusar(membro, QStringLiteral("É obrigatório informar nome e onde o arquivo de origem será gravado"));
    apagarSeExistir(origem);
    if (destino.isEmpty())
        recusar(membro, QStringLiteral("É obrigatório informar nome e onde o arquivo de Destino será gravado"));
    apagarSeExistir(destino);
}

void BOECFBematechTermica::FazerDownloadEFormatarMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                            QString& Ds_CaminhoENomeArquivoOrigem,
                                                            QString& Ds_CaminhoENomeArquivoDestino,
                                                            int32_t Cd_UsuarioECF, bool Ic_AssinarDigitalmente)
{
    const char* membro = "FazerDownloadEFormatarMFDPorData";
    noMembro(membro, [&] {
        prepararDownloadEFormato(membro, Ds_CaminhoENomeArquivoOrigem, Ds_CaminhoENomeArquivoDestino);
        DownloadMFDPorData(Dt_Inicial, Dt_Final, Ds_CaminhoENomeArquivoOrigem, Cd_UsuarioECF, Ic_AssinarDigitalmente);
        FormatarDownloadMFDPorData(Dt_Inicial, Dt_Final, Ds_CaminhoENomeArquivoOrigem, Ds_CaminhoENomeArquivoDestino,
                                   Cd_UsuarioECF, Ic_AssinarDigitalmente);
    });
}

void BOECFBematechTermica::FazerDownloadEFormatarMFDPorContador(int32_t No_Inicial, int32_t No_Final,
                                                                QString& Ds_CaminhoENomeArquivoOrigem,
                                                                QString& Ds_CaminhoENomeArquivoDestino,
                                                                int32_t Cd_UsuarioECF, bool Ic_AssinarDigitalmente)
{
    const char* membro = "FazerDownloadEFormatarMFDPorContador";
    noMembro(membro, [&] {
        prepararDownloadEFormato(membro, Ds_CaminhoENomeArquivoOrigem, Ds_CaminhoENomeArquivoDestino);
        DownloadMFDPorContador(No_Inicial, No_Final, Ds_CaminhoENomeArquivoOrigem, Cd_UsuarioECF, false);
        FormatarDownloadMFDPorContador(No_Inicial, No_Final, Ds_CaminhoENomeArquivoOrigem,
                                       Ds_CaminhoENomeArquivoDestino, Cd_UsuarioECF, Ic_AssinarDigitalmente);
    });
}

void BOECFBematechTermica::DownloadArquivoMFD1704PorContador(int32_t, int32_t, QString&, bool)
{
    const char* membro = "DownloadArquivoMFD1704PorContador";
    noMembro(membro, [&] {
        recusarSemCadeia(ErroNumero::RegraDeNegocio, membro,
                         QStringLiteral("Função não suportada pelo modelo de ECF utilizado"));
    });
}

void BOECFBematechTermica::gerarCat52DoDia(const char* membro, const QDate& dia, QByteArray& download,
                                           QString& trabalho, const QString& alvo, bool Ic_AssinarDigitalmente)
{
    QByteArray data = paraBiblioteca(FormatoBR::data(Data::civil(dia), QStringLiteral("dd/mm/yyyy")));
    QByteArray caminho = paraBiblioteca(trabalho);
    AguardarParaEnviarProximoComando();
    const int codigo = biblioteca().GeraRegistrosCAT52MFDEx(download, data, caminho);
    trabalho = TextosECF::daBiblioteca(caminho);
    aplicarRetorno(codigo, membro, Padrao | MenosUm);
    const QString gerado = Caminhos::doWindows(trabalho);
    const QString doDia = Caminhos::doWindows(alvo);
    // A day written at its own target is kept where it is.
    if (gerado != doDia) {
        apagarSeExistir(alvo);
        if (SistemaDeArquivos::arquivoExiste(gerado))
            SistemaDeArquivos::copiarArquivo(gerado, doDia);
    }
    if (Ic_AssinarDigitalmente)
        assinar(alvo);
    if (gerado != doDia && SistemaDeArquivos::arquivoExiste(gerado))
        SistemaDeArquivos::apagarArquivo(gerado, false);
}

void BOECFBematechTermica::DownloadArquivoMFD1704PorData(QDateTime Dt_Inicial, QDateTime Dt_Final,
                                                         QString Ds_CaminhoENomeArquivo, bool Ic_AssinarDigitalmente)
{
    const char* membro = "DownloadArquivoMFD1704PorData";
    noMembro(membro, [&] {
        if (Dt_Inicial > Dt_Final)
            recusar(membro, QStringLiteral("Data inicial deverá ser menor que data final."));
        const int32_t usuario = Variant(No_OrdemUsuario()).paraLong();
        QString temporario = QStringLiteral("C:\\Temp.Mfd");
        DownloadMFDPorData(Dt_Inicial, Dt_Final, temporario, usuario, false);
        QByteArray download = paraBiblioteca(QStringLiteral("C:\\Temp.Mfd"));
        QString trabalho = Ds_CaminhoENomeArquivo;
        const QString base = Ds_CaminhoENomeArquivo.section(u'.', 0, 0);
        for (QDateTime dia = Dt_Inicial; dia <= Dt_Final; dia = dia.addDays(1)) {
            const QString alvo =
                Dt_Inicial != Dt_Final
                    ? base + u' ' + FormatoBR::data(dia, QStringLiteral("dd-mm-yyyy")) + QStringLiteral(".txt")
                    : Ds_CaminhoENomeArquivo;
            gerarCat52DoDia(membro, dia.date(), download, trabalho, alvo, Ic_AssinarDigitalmente);
        }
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
