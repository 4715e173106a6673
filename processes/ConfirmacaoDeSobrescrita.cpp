#include "ConfirmacaoDeSobrescrita.h"

#include "CaixaMensagem.h"
#include "SistemaDeArquivos.h"

bool podeSobrescrever(const QString& caminho, bool perguntar)
{
    if (!SistemaDeArquivos::arquivoExiste(caminho))
        return true;
    if (perguntar
        && CaixaMensagem::atual().mostrar(QStringLiteral("O arquivo:  '") + caminho
                                              + QStringLiteral("'  já existe deseja sobrescreve-lo ? 'Não' cancela "
                                                               "a exportaçao."),
                                          QStringLiteral("Sobrescrever arquivo"), vbYesNo, vbQuestion,
                                          vbDefaultButton2)
               == vbNo)
        return false;
    SistemaDeArquivos::apagarArquivo(caminho, false);
    return true;
}
