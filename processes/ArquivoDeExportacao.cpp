#include "ArquivoDeExportacao.h"

#include "Cp1252.h"
#include "Erro.h"
#include "PontoDeParada.h"

void ArquivoDeExportacao::abrir(const QString& caminho)
{
    descartar();
    m_arquivo.setFileName(caminho);
    if (!m_arquivo.open(QIODevice::WriteOnly))
        throw Erro::doRuntime(ErroNumero::CaminhoNaoEncontrado);
}

void ArquivoDeExportacao::escreverLinha(const QString& texto)
{
    if (m_arquivo.write(Cp1252::codificar(texto + QStringLiteral("\r\n"))) < 0 || !m_arquivo.flush())
        throw Erro::doRuntime(ErroNumero::AcessoAoCaminho);
    PontoDeParada::aqui(pontoLinhaEscrita);
}

void ArquivoDeExportacao::concluir()
{
    if (m_arquivo.isOpen() && !m_arquivo.commit())
        throw Erro::doRuntime(ErroNumero::AcessoAoCaminho);
}

void ArquivoDeExportacao::descartar()
{
    if (!m_arquivo.isOpen())
        return;
    // A cancelled save's commit removes the temporary and keeps the name.
    m_arquivo.cancelWriting();
    m_arquivo.commit();
}
