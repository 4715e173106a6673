#pragma once

#include "BancoDeTeste.h"
#include "GatilhoNoSQLite.h"
#include "PontoDeParada.h"
#include "TextBox.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <ostream>
#include <utility>

// A row's conclusion failing once the header and the row are written
// inside its transaction: the header's save with its totals refused by a
// trigger on the header's table, or the commit refused by a key checked at
// its end (a dangling row written at the conclusion's stop point).
class RecusaDaConclusao {
public:
    enum Onde { NaGravacaoDosTotais, NoCommit };
    using Executar = std::function<void(const QString&)>;

    RecusaDaConclusao(Onde onde, const teste::BancoDeTeste& banco, Executar executar, const char* tabela,
                      const char* ponto)
        : m_onde(onde), m_banco(banco), m_executar(std::move(executar)), m_tabela(QLatin1String(tabela))
    {
        if (m_onde == NaGravacaoDosTotais) {
            teste::criarRecusa(m_banco, m_executar, QStringLiteral("BEFORE UPDATE ON %1").arg(m_tabela));
            return;
        }
        m_executar(QStringLiteral("CREATE TABLE Pendente (Cd_Pendente INTEGER PRIMARY KEY)"));
        m_executar(QStringLiteral("CREATE TABLE Adiada (Cd_Adiada INTEGER PRIMARY KEY, Cd_Pendente INTEGER "
                                  "REFERENCES Pendente (Cd_Pendente) DEFERRABLE INITIALLY DEFERRED)"));
        PontoDeParada::instalarAcao([this, ponto = QLatin1String(ponto)](const char* passando) {
            if (ponto == QLatin1String(passando))
                m_executar(QStringLiteral("INSERT INTO Adiada (Cd_Adiada, Cd_Pendente) VALUES (1, 99)"));
        });
    }
    ~RecusaDaConclusao() { PontoDeParada::instalarAcao(nullptr); }
    RecusaDaConclusao(const RecusaDaConclusao&) = delete;
    RecusaDaConclusao& operator=(const RecusaDaConclusao&) = delete;

    void retirar()
    {
        if (m_onde == NaGravacaoDosTotais)
            teste::retirarRecusa(m_banco, m_executar, m_tabela);
        else
            PontoDeParada::instalarAcao(nullptr);
    }
    // Whether the message tells this refusal, as either engine words it:
    // the header's UPDATE refused, or the key checked at the commit.
    bool explica(const QString& mensagem) const
    {
        if (m_onde == NaGravacaoDosTotais)
            return mensagem.contains(QStringLiteral("UPDATE ") + m_tabela + QLatin1Char(' '))
                   && mensagem.contains(QStringLiteral("recusado"));
        return mensagem.contains(QStringLiteral("foreign key"), Qt::CaseInsensitive);
    }

    static const char* nomeDe(Onde onde) { return onde == NaGravacaoDosTotais ? "NaGravacaoDosTotais" : "NoCommit"; }
    static std::string nome(const testing::TestParamInfo<Onde>& info) { return nomeDe(info.param); }

private:
    Onde m_onde;
    const teste::BancoDeTeste& m_banco;
    Executar m_executar;
    QString m_tabela;
};

inline std::ostream& operator<<(std::ostream& os, RecusaDaConclusao::Onde onde)
{
    return os << RecusaDaConclusao::nomeDe(onde);
}

// The boxes' texts by name, and which of them are disabled.
inline std::string caixasNaTela(const QWidget& tela, std::initializer_list<const char*> caixas)
{
    QStringList r;
    for (const char* nome : caixas) {
        const TextBox& caixa = *tela.findChild<TextBox*>(QLatin1String(nome));
        r << QLatin1String(nome) + QLatin1Char('=') + caixa.Text()
                 + QLatin1String(caixa.isEnabled() ? "" : " (desabilitada)");
    }
    return r.join(QStringLiteral("; ")).toStdString();
}
