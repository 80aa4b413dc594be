#include "Photos/Desktop/FileChooserPhotoPicker.h"

#include <gtk/gtk.h>

#include <filesystem>
#include <vector>

namespace photos {

void FileChooserPhotoPicker::present(const PhotoPickerRequest& request,
                                     const std::shared_ptr<ui::ViewController>& sender,
                                     PhotoPickerSelection onSelect, PhotoPickerCancel onCancel) {
  HeadlessPhotoPicker::present(request, sender, std::move(onSelect), std::move(onCancel));
  auto session = lastSession();
  if (!session || !session->isOpen()) return;

  GtkWidget* dialog = gtk_file_chooser_dialog_new("Choose photos", parent_, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
                                                  GTK_RESPONSE_CANCEL, "_Choose", GTK_RESPONSE_ACCEPT, nullptr);
  gtk_file_chooser_set_select_multiple(GTK_FILE_CHOOSER(dialog), request.maxSelectCount > 1);
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "Images");
  gtk_file_filter_add_pixbuf_formats(filter);
  gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);

  auto* held = new std::shared_ptr<HeadlessPhotoPicker::Session>(session);
  g_signal_connect_data(
      dialog, "response",
      G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
        auto session = *static_cast<std::shared_ptr<HeadlessPhotoPicker::Session>*>(data);
        std::vector<std::filesystem::path> files;
        if (response == GTK_RESPONSE_ACCEPT) {
          GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(d));
          for (GSList* n = names; n; n = n->next) files.emplace_back(static_cast<char*>(n->data));
          g_slist_free_full(names, g_free);
        }
        gtk_widget_destroy(GTK_WIDGET(d));
        if (response == GTK_RESPONSE_ACCEPT) session->choose(files);
        else session->cancel();
      }),
      held, [](gpointer data, GClosure*) { delete static_cast<std::shared_ptr<HeadlessPhotoPicker::Session>*>(data); },
      GConnectFlags(0));
  gtk_widget_show_all(dialog);
}

}  // namespace photos
