#include "ConfirmacaoDeSobrescrita.h"

#include "CaixaMensagem.h"
#include "SistemaDeArquivos.h"

bool podeSobrescrever(const QString& caminho, bool perguntar)
{
    if (!SistemaDeArquivos::arquivoExiste(caminho) || !perguntar)
        return true;
    return CaixaMensagem::atual().mostrar(QStringLiteral("O arquivo:  '") + caminho
                                              + QStringLiteral("'  já existe deseja sobrescreve-lo ? 'Não' cancela "
                                                               "a exportaçao."),
                                          QStringLiteral("Sobrescrever arquivo"), vbYesNo, vbQuestion,
                                          vbDefaultButton2)
           != vbNo;
}
