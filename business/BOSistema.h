#pragma once

#include "Enumeracoes.h"
#include "EventosDeRegistro.h"

#include <QString>
#include <cstdint>
#include <memory>

class BOAutomacaoBomba;
class BOEmpresaUsuaria;
class DALSistema;
class VOSistema;

// The root object every program creates first and hands to every other
// object of the libraries: the settings (Consultar, Salvar), the one shared
// connection (AbrirConexao, FecharConexao, whose owner rule belongs to the
// record), the settings cipher, and the user company the program hands in.
// Its members re-raise at once with " -> BOSistema.<Membro>, " appended and
// release no bracket.
class BOSistema : public EventosDeRegistro {
    Q_OBJECT
public:
    // A new record with its defaults and a settings store sharing it.
    BOSistema();
    ~BOSistema() override;
    BOSistema(const BOSistema&) = delete;
    BOSistema& operator=(const BOSistema&) = delete;

    // The one rule for every edit type: with TEF on, 1 or 2 voucher copies.
    bool Validar(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido);

    // The user company the program hands in, shared with it; never read,
    // refreshed or given this object here. Its record is linked into the
    // system record. With none handed in (or nullptr), a new empty one.
    BOEmpresaUsuaria& ObBOEmpresaUsuaria();
    void setObBOEmpresaUsuaria(std::shared_ptr<BOEmpresaUsuaria> empresa);

    // The pump-automation settings of the settings' company, read from the
    // database on the first use and again after the held object changed,
    // inserted or saved them. A refused or missing row is not reported: the
    // object keeps the record the read left (its defaults after a missing
    // row) and the next use reads again.
    BOAutomacaoBomba& ObBOAutomacaoBomba();
    // Holds the given object from now on (its changes are followed); whether
    // the settings count as read is left as it was.
    void setObBOAutomacaoBomba(std::shared_ptr<BOAutomacaoBomba> automacao);

    // The system record; the settings store always shares it, and its
    // connection and transaction events are relayed from whichever record
    // is held.
    VOSistema& ObVO() const { return *m_vo; }
    std::shared_ptr<VOSistema> ObVOCompartilhado() const { return m_vo; }
    void setObVO(std::shared_ptr<VOSistema> vo);

    // Validates the record as it is, then loads the settings into it; the
    // result is the held record itself.
    VOSistema& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    // Writes every setting (no validation); RegistroSalvo after success.
    void Salvar();
    bool AbrirConexao(const QString& Metodo);
    bool FecharConexao(const QString& vData);
    // The settings cipher; an empty entrada becomes one blank, in the
    // caller's variable too. Errors reach the caller unchanged.
    QString Encriptar(QString& entrada);
    QString Desencriptar(QString& entrada);

signals:
    // The record's connection changed: the opener's label, or "" on close.
    void MudouEstadoConexao(const QString& Nm_Metodo);
    // The record's transaction ended: committed, or rolled back.
    void EncerrouTransacao(bool Ic_Gravada);

private:
    void seguir(std::shared_ptr<VOSistema> vo);
    void deixarDeSeguir();
    void mObVO_MudouEstadoConexao(const QString& Nm_Metodo);
    void AtualizarAutomacaoBomba();

    std::unique_ptr<DALSistema> m_dal;
    std::shared_ptr<VOSistema> m_vo;
    int m_ouvinte = 0;
    int m_ouvinteDaTransacao = 0;
    std::shared_ptr<BOEmpresaUsuaria> m_empresaUsuaria;
    std::shared_ptr<BOAutomacaoBomba> m_automacaoBomba;
    bool m_automacaoCarregada = false;
};
