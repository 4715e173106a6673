#pragma once

#include <QString>
#include <memory>

class ArquivoIni;
class ComponenteCifra;
class Variant;
class VOSistema;

// The settings store: every stored setting of the system record, to and from
// the settings file "Vexo.ini" (VOSistema::Nm_ArquivoIni) and the one-line
// server file "Source" of the program folder. No other code reads or writes
// these two files.
//
// Each call reads or writes the settings file once: loading reads the whole
// file before it changes any setting, so a file that cannot be read or is
// corrupt raises error 75 and leaves the record as it was; saving sets every
// key in the file's text and replaces the file through a temporary one, and
// a file or folder that cannot be written raises error 75 (or the server
// file's own error) instead of losing the settings unseen.
class DALSistema {
public:
    // Removes the program folder's "Vexo.txt" (read-only too).
    DALSistema();
    ~DALSistema();
    DALSistema(const DALSistema&) = delete;
    DALSistema& operator=(const DALSistema&) = delete;

    // The record loaded and saved, shared with the owner that hands it in;
    // reading it when none is held creates a fresh one.
    VOSistema& ObVO();
    std::shared_ptr<VOSistema> ObVOCompartilhado();
    void setObVO(std::shared_ptr<VOSistema> vo);

    // The cipher component of Encriptar/Desencriptar; a cleared one makes
    // them fail with error 91.
    ComponenteCifra* ObCrypt() const { return m_crypt.get(); }
    void setObCrypt(std::shared_ptr<ComponenteCifra> componente);

    // Writes every setting; always returns Empty. The first failure stops it,
    // rows before it staying written, and is raised with
    // " -> DALSistema.Salvar" appended.
    Variant Salvar();
    // Loads every setting present; a missing, empty or unreadable value keeps
    // the property as it was. The argument has no effect.
    VOSistema& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);

    // The settings cipher on ObCrypt. An empty entrada is enciphered as one
    // blank, also in the caller's variable; Desencriptar passes it as it
    // comes. Errors reach the caller unchanged.
    QString Encriptar(QString& entrada);
    QString Desencriptar(QString& entrada);

    // One stored setting: its section, key, form and cipher.
    struct Linha;

private:

    QString LerRegistro(const ArquivoIni& ini, const char* secao, const char* chave);
    Variant GravarRegistro(ArquivoIni& ini, const char* secao, const char* chave, const QString& valor);
    void salvarLinha(ArquivoIni& ini, const Linha& linha);
    void carregarLinha(const ArquivoIni& ini, const Linha& linha);
    QString decifrar(const Linha& linha, QString texto);
    ComponenteCifra& componente() const;

    std::shared_ptr<VOSistema> m_vo;
    std::shared_ptr<ComponenteCifra> m_crypt;
};
