#include "ArquivoDeExportacao.h"

#include "AssinaturaDigital.h"
#include "Cp1252.h"
#include "Erro.h"
#include "PontoDeParada.h"

void ArquivoDeExportacao::abrir(const QString& caminho)
{
    descartar();
    m_resumo.reset();
    m_arquivo.setFileName(caminho);
    if (!m_arquivo.open(QIODevice::WriteOnly))
        throw Erro::doRuntime(ErroNumero::CaminhoNaoEncontrado);
}

void ArquivoDeExportacao::escreverLinha(const QString& texto)
{
    escrever(Cp1252::codificar(texto + QStringLiteral("\r\n")));
    PontoDeParada::aqui(pontoLinhaEscrita);
}

void ArquivoDeExportacao::escrever(const QByteArray& bytes)
{
    if (m_arquivo.write(bytes) < 0 || !m_arquivo.flush())
        throw Erro::doRuntime(ErroNumero::AcessoAoCaminho);
    m_resumo.addData(bytes);
}

void ArquivoDeExportacao::concluir()
{
    if (m_arquivo.isOpen())
        tomarONome();
}

void ArquivoDeExportacao::concluirAssinado()
{
    if (!m_arquivo.isOpen())
        return;
    escrever(Criptografia::LinhaDeAssinatura(m_resumo.result()));
    tomarONome();
}

void ArquivoDeExportacao::tomarONome()
{
    PontoDeParada::aqui(pontoAntesDoNome);
    if (!m_arquivo.commit())
        throw Erro::doRuntime(ErroNumero::AcessoAoCaminho);
    PontoDeParada::aqui(pontoDepoisDoNome);
}

void ArquivoDeExportacao::descartar()
{
    if (!m_arquivo.isOpen())
        return;
    // A cancelled save's commit removes the temporary and keeps the name.
    m_arquivo.cancelWriting();
    m_arquivo.commit();
}
