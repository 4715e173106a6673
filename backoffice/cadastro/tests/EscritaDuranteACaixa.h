#pragma once

#include "BancoDeTeste.h"
#include "CaixaMensagem.h"
#include "Connection.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Erro.h"

#include <QElapsedTimer>
#include <QString>

namespace teste {

// Another computer writing a person of a document while the first box of
// the screen is up: a connection of its own with a short command time-out,
// the document held first as the programs hold it before they write a
// person, then the statement, committed. The box is then answered by the
// box installed before this one. What the write met is kept: its time and
// the failure's text (empty when it was stored).
class EscritaDuranteACaixa : public CaixaMensagem {
public:
    EscritaDuranteACaixa(const BancoDeTeste& banco, const QString& documento, QString sql)
        : m_banco(banco), m_digitos(DALModulo::RetiraCaracteresNaoNumericos(documento)), m_sql(std::move(sql)),
          m_anterior(CaixaMensagem::instalar(this))
    {
    }
    ~EscritaDuranteACaixa() override { CaixaMensagem::instalar(m_anterior); }
    EscritaDuranteACaixa(const EscritaDuranteACaixa&) = delete;
    EscritaDuranteACaixa& operator=(const EscritaDuranteACaixa&) = delete;

    static constexpr int SegundosDeEspera = 3;
    bool escreveu() const { return milissegundos >= 0; }

    QString falha;
    qint64 milissegundos = -1;

protected:
    RespostaMsgBox exibir(const QString& texto, const QString& titulo, BotoesMsgBox botoes, IconeMsgBox icone,
                          BotaoPadraoMsgBox padrao) override
    {
        if (!escreveu())
            escrever();
        return m_anterior->mostrar(texto, titulo, botoes, icone, padrao);
    }

private:
    void escrever()
    {
        QElapsedTimer relogio;
        relogio.start();
        db::Connection outra;
        try {
            outra.setConnectionString(m_banco.stringConexao());
            outra.setCommandTimeout(SegundosDeEspera);
            outra.Open();
            outra.BeginTrans();
            const QString travar = DialetoSql::doBanco(m_banco.cdBD())->travarDocumento(m_digitos);
            if (!travar.isEmpty())
                outra.Execute(travar);
            outra.Execute(m_sql);
            outra.CommitTrans();
            outra.Close();
        } catch (const Erro& e) {
            falha = e.descricao();
        }
        milissegundos = relogio.elapsed();
    }

    const BancoDeTeste& m_banco;
    QString m_digitos;
    QString m_sql;
    CaixaMensagem* m_anterior;
};

}  // namespace teste
