#include "VOUsuario.h"

#include "MD5.h"

#include <QStringBuilder>

VO_TABELA(VOUsuario, VOUSUARIO_PROPRIEDADES)

// The typed text is kept as typed; the table stores only the salted digest.
// A text the digest cannot take leaves the new text with the previous digest.
void VOUsuario::setDs_Senha(QString texto)
{
    m_Ds_Senha = texto;
    QString salgado = texto % SalSenha;
    Ds_CriptoSenha = MD5::ObterMd5deTexto(salgado);
}

void VOUsuario::setCd_Funcionario(int32_t valor)
{
    if (valor == m_Cd_Funcionario)
        return;
    m_Cd_Funcionario = valor;
    mudouFuncionario();
}
