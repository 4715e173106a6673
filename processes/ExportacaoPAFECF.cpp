#include "ExportacaoPAFECF.h"

#include "Andamento.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ConfirmacaoDeSobrescrita.h"
#include "Erro.h"
#include "BOEmpresaUsuaria.h"
#include "ConexaoAberta.h"
#include "ModuloOlvesk.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

ExportacaoPAFECF::ExportacaoPAFECF(QString titulo) : m_titulo(std::move(titulo)) {}

ExportacaoPAFECF::~ExportacaoPAFECF() = default;

void ExportacaoPAFECF::setObBOSistema(BOSistema* sistema)
{
    m_sistema = sistema;
    m_construtor.setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
}

BOSistema& ExportacaoPAFECF::sistema() const
{
    if (!m_sistema)
        throw Erro(ErroNumero::ObjetoNaoDefinido,
                   QStringLiteral("Variável de objeto ou variável do bloco With não definida: ObBOSistema"));
    return *m_sistema;
}

bool ExportacaoPAFECF::abrirArquivo(bool Ic_ConfirmarAntesDeSobrescreverArquivo)
{
    m_progresso.janela().Show();
    m_progresso.janela().Refresh();
    m_progresso.setValor(0);
    m_progresso.setAcao(QStringLiteral("Abrindo arquivo de destino"));
    m_progresso.setTitulo(m_titulo);
    if (!podeSobrescrever(m_caminho, Ic_ConfirmarAntesDeSobrescreverArquivo))
        return false;
    m_arquivo.abrir(m_caminho);
    return true;
}

bool ExportacaoPAFECF::passoDeRegistro(const QString& descricao, const QString& registro,
                                       const std::function<bool(QString&)>& construir)
{
    m_progresso.setAcao(descricao);
    m_progresso.setValor(100);
    QString texto;
    if (!construir(texto)) {
        CaixaMensagem::atual().mostrar(QStringLiteral("Erro na geração dos registros ") + registro
                                           + QStringLiteral("."),
                                       QStringLiteral("Erro geração registros"), vbOKOnly, vbExclamation);
        return false;
    }
    if (!texto.isEmpty())
        m_arquivo.escreverLinha(texto);
    return true;
}

void ExportacaoPAFECF::concluido()
{
    if (m_assinar)
        m_arquivo.concluirAssinado();
    else
        m_arquivo.concluir();
}

void ExportacaoPAFECF::encerrar()
{
    m_arquivo.descartar();
    m_progresso.descarregar();
}

bool ExportacaoPAFECF::exportarRegistrosDaEmpresa(const char* classe, const char* metodo,
                                                  const std::array<QString, 3>& registros, const Cabeca& cabeca,
                                                  const Detalhe& detalhe, const Cauda& cauda)
{
    try {
        BOSistema& s = sistema();
        const VOEmpresaUsuaria& empresa = s.ObBOEmpresaUsuaria().ObVO();
        int32_t quantos = 0;
        const auto passo = [&](const char* texto, int i, const std::function<bool(QString&)>& construir) {
            return passoDeRegistro(QLatin1String(texto) + registros[i], registros[i], construir);
        };
        const bool escrito =
            abrirArquivo(true)
            && passo("Exportando os registros ", 0,
                     [&](QString& texto) {
                         ConexaoAberta conexao(s.ObVO(), QStringLiteral("%1.%2").arg(QLatin1String(classe),
                                                                                     QLatin1String(metodo)));
                         s.ObBOEmpresaUsuaria().Consultar(false);
                         conexao.fechar();
                         return cabeca(texto, empresa);
                     })
            && passo("Exportando os registros tipo ", 1, [&](QString& texto) { return detalhe(texto, quantos, empresa); })
            && passo("Exportando os registros tipo ", 2, [&](QString& texto) { return cauda(texto, quantos, empresa); });
        if (escrito)
            concluido();
        encerrar();
        return escrito;
    } catch (...) {
        ModuloOlvesk::registrarFalhaDoMembro(classe, metodo);
        encerrar();
        return false;
    }
}
